/*
 * Runs the wait before the continue button and the farm load after it. OnEnable hides the button
 * and starts UnHide; a click leads to Continue, which requests the farm and starts AskAgain for a
 * second request AskAgainSeconds later.
 */
#include "game/ui/UnHider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/SceneLoader.h"
#include "game/core/SceneNames.h"

void UnHider::Inject(hf::Services& services) { Construct(services.Resolve<SceneLoader>()); }

void UnHider::Awake() {
    if (auto* b = ContinueButton.Get()) clickSub_ = b->onClick.Subscribe([this] { Continue(); });
}

void UnHider::OnEnable() {
    if (auto* b = ContinueButton.Get()) b->gameObject().SetActive(false);
    StartRoutine(UnHide());
}

hf::Routine UnHider::UnHide() {
    co_await hf::WaitSeconds(unHideTime);
    if (auto* b = ContinueButton.Get()) b->gameObject().SetActive(true);
}

void UnHider::Continue() {
    // Hidden first, so that one press is not followed by another while the scene loads.
    if (auto* b = ContinueButton.Get()) b->gameObject().SetActive(false);
    // An empty list has no index to draw, so the picture is then left as it is.
    if (auto* image = infoImage.Get(); image && !infoSprites.empty()) {
        image->sprite = infoSprites[static_cast<std::size_t>(pictures_.Range(0, static_cast<int>(infoSprites.size())))];
        image->gameObject().SetActive(true);
    }
    if (sceneLoader_) sceneLoader_->LoadScene(Scenes::Farm);
    StartRoutine(AskAgain());
}

hf::Routine UnHider::AskAgain() {
    co_await hf::WaitSeconds(AskAgainSeconds);
    if (sceneLoader_) sceneLoader_->LoadScene(Scenes::Farm);
}
