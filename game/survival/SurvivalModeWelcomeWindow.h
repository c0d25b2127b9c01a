#pragma once
// Offered at the forest entrance: start the run, or not now. It takes the pointer but leaves the
// game running.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/FadingWindow.h"

namespace hf {
class Button;
class Scene;
class Transform;
}  // namespace hf
namespace Managers {
class SurvivalModeZonePoint;
}

namespace UI {

class SurvivalModeWelcomeWindow final : public FadingWindow {
public:
    static constexpr const char* TypeName = "SurvivalModeWelcomeWindow";

    hf::Handle<hf::Button> _startButton, _canselButton;
    hf::Handle<Managers::SurvivalModeZonePoint> _survivalModeZonePoint;

    void Awake() override;

    static SurvivalModeWelcomeWindow* Build(hf::Scene& scene, hf::Transform& parent);

private:
    hf::Subscription startSub_, cancelSub_;
};

}  // namespace UI
