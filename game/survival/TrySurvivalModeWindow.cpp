/*
 * Offers the trip to the forest and carries it out through the player transporter. Inject hands
 * the pause manager to the fading window base, which ties the pause to the window being shown.
 * Build puts the component on a shared card and fills its button handles, which Awake needs to
 * subscribe; the transporter is assigned from outside.
 */
#include "game/survival/TrySurvivalModeWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/PauseManager.h"
#include "game/survival/PlayerTransporter.h"
#include "game/survival/SurvivalWindowCard.h"

namespace UI {

void TrySurvivalModeWindow::Inject(hf::Services& services) { PauseWhileShown(services.Resolve<PauseManager>()); }

void TrySurvivalModeWindow::Awake() {
    if (auto* b = _tryButton.Get())
        trySub_ = b->onClick.Subscribe([this] {
            // Hide comes before the move and does not depend on the transporter: with none set,
            // the button still closes the window.
            Hide();
            if (auto* transporter = _playerTransporter.Get()) transporter->MovePlayerToSurvivalMode();
        });
    if (auto* b = _continueButton.Get()) continueSub_ = b->onClick.Subscribe([this] { Hide(); });
}

TrySurvivalModeWindow* TrySurvivalModeWindow::Build(hf::Scene& scene, hf::Transform& parent) {
    const auto card = SurvivalWindowCard::Build(scene, parent, TypeName, "Try the forest?",
                                                "Zombies roam the forest north of the farm. Hold out there and it pays.",
                                                "TrySurvivalModeWindow._tryButton", "Take me there",
                                                "TrySurvivalModeWindow._continueButton", "Keep farming");
    auto* w = card.root->AddComponent<TrySurvivalModeWindow>();
    w->_canvasGroup = card.group;
    w->_tryButton = card.first;
    w->_continueButton = card.second;
    return w;
}

}  // namespace UI
