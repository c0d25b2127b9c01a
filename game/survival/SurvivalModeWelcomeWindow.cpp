/*
 * Wires the entrance window's two buttons and builds it on the shared card. Build stores the
 * card's group and buttons in the component, and Awake subscribes to the buttons that are set when
 * it runs, so the handles have to be filled first. The zone point is assigned from outside;
 * without it, start only hides the window.
 */
#include "game/survival/SurvivalModeWelcomeWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/survival/SurvivalModeZonePoint.h"
#include "game/survival/SurvivalWindowCard.h"

namespace UI {

void SurvivalModeWelcomeWindow::Awake() {
    if (auto* b = _startButton.Get())
        startSub_ = b->onClick.Subscribe([this] {
            // CloseFarmZone hides this window too, but it returns early when a run is under way,
            // so the Hide below covers that case.
            if (auto* zone = _survivalModeZonePoint.Get()) zone->CloseFarmZone();
            Hide();
        });
    if (auto* b = _canselButton.Get()) cancelSub_ = b->onClick.Subscribe([this] { Hide(); });
}

SurvivalModeWelcomeWindow* SurvivalModeWelcomeWindow::Build(hf::Scene& scene, hf::Transform& parent) {
    const auto card = SurvivalWindowCard::Build(scene, parent, TypeName, "The forest",
                                                "Survive the waves among the trees. The way back stays shut until every zombie is down.",
                                                "SurvivalModeWelcomeWindow._startButton", "Start",
                                                "SurvivalModeWelcomeWindow._canselButton", "Not now");
    auto* w = card.root->AddComponent<SurvivalModeWelcomeWindow>();
    w->_canvasGroup = card.group;
    w->_startButton = card.first;
    w->_canselButton = card.second;
    return w;
}

}  // namespace UI
