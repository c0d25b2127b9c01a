/*
 * Fades a window's canvas group in and out and holds the pause and the cursor while it is shown.
 * Show and Hide share one tween handle, so a new fade replaces the one before it. `paused_` and
 * `relockCursor_` record what Show changed, and Hide undoes just that.
 */
#include "game/ui/FadingWindow.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/PauseManager.h"

namespace UI {

void FadingWindow::Start() {
    // A window shown before its Start is already fading in, and its alpha must be left to the
    // tween.
    if (!shown_)
        if (auto* group = _canvasGroup.Get()) group->alpha = 0.f;
}

void FadingWindow::Show() {
    gameObject().SetActive(true);
    shown_ = true;
    // A hide fade still running would end by switching the window off, so it is killed before the
    // new one starts.
    fade_.Kill();
    if (auto* group = _canvasGroup.Get()) {
        group->alpha = 0.f;
        group->interactable = true;
        fade_ = hf::Tweens::Fade(*group, 1.f, ShowDuration, {.ease = hf::Ease::Linear, .clock = hf::TweenClock::Real});
    }
    // A second Show without a Hide between them must not pause again, because Hide releases only
    // once.
    if (pauseManager_ && !paused_) {
        pauseManager_->Pause(true);
        paused_ = true;
    }
    // On a repeated Show the cursor is already free; the "or" keeps the memory that it was locked
    // the first time.
    relockCursor_ = relockCursor_ || hf::Input::cursorLocked();
    hf::Input::SetCursorLocked(false);
    OnShow();
}

void FadingWindow::Hide() {
    if (!shown_) return;
    shown_ = false;
    if (paused_) pauseManager_->Pause(false);
    paused_ = false;
    if (relockCursor_) hf::Input::SetCursorLocked(true);
    relockCursor_ = false;
    fade_.Kill();
    auto* group = _canvasGroup.Get();
    if (!group) {
        gameObject().SetActive(false);
        return;
    }
    group->interactable = false;
    // The callback holds a handle instead of `this`, so it does nothing if the window is destroyed
    // during the fade.
    hf::Handle<hf::GameObject> self(&gameObject());
    fade_ = hf::Tweens::Fade(*group, 0.f, HideDuration,
                             {.ease = hf::Ease::Linear, .clock = hf::TweenClock::Real, .onComplete = [self] {
                                  if (auto* o = self.Get()) o->SetActive(false);
                              }});
}

}  // namespace UI
