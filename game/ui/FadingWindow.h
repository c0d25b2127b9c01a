#pragma once
// A window that fades in and out on real time, so it also fades while the game is paused. Showing
// frees the cursor for its buttons; hiding takes them off at once, locks the cursor again when it
// was locked, and switches the window off when the fade is over.
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "game/ui/IUiWindow.h"

namespace hf {
class CanvasGroup;
}
class PauseManager;

namespace UI {

class FadingWindow : public IUiWindow {
public:
    static constexpr float ShowDuration = 0.3f;  // s, real time
    static constexpr float HideDuration = 0.2f;  // s, real time

    hf::Handle<hf::CanvasGroup> _canvasGroup;

    virtual void Show();
    virtual void Hide();
    // Shown and not on its way out.
    bool IsShown() const { return shown_; }

    void Start() override;

protected:
    // Windows that hold the game: paused while shown, the saved time scale back on hiding.
    void PauseWhileShown(PauseManager* pauseManager) { pauseManager_ = pauseManager; }

private:
    PauseManager* pauseManager_ = nullptr;
    bool paused_ = false;
    hf::Tween fade_;
    bool shown_ = false;
    bool relockCursor_ = false;
};

}  // namespace UI
