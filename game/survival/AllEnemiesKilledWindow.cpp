/*
 * Builds the victory window on the shared survival card and hides it when its button is clicked.
 * The pause is tied to the window's visibility by the base class, which gets the pause manager in
 * Inject.
 */
#include "game/survival/AllEnemiesKilledWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/PauseManager.h"
#include "game/survival/SurvivalWindowCard.h"

namespace UI {

void AllEnemiesKilledWindow::Inject(hf::Services& services) { PauseWhileShown(services.Resolve<PauseManager>()); }

void AllEnemiesKilledWindow::Awake() {
    // With an empty _okButton no subscription is made, so the handle has to be filled before Awake
    // runs.
    if (auto* b = _okButton.Get()) okSub_ = b->onClick.Subscribe([this] { Hide(); });
}

AllEnemiesKilledWindow* AllEnemiesKilledWindow::Build(hf::Scene& scene, hf::Transform& parent) {
    const auto card = SurvivalWindowCard::Build(scene, parent, TypeName, "The forest is clear!",
                                                "Every zombie is down. Your reward waits in the clearing; the way home is open.",
                                                "AllEnemiesKilledWindow._okButton", "OK");
    auto* w = card.root->AddComponent<AllEnemiesKilledWindow>();
    w->_canvasGroup = card.group;
    w->_okButton = card.first;
    return w;
}

}  // namespace UI
