#pragma once
// The day-3 offer to try the survival mode in the forest. It pauses the game while it is open;
// trying takes the player straight to the forest.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/FadingWindow.h"

namespace hf {
class Button;
class Scene;
class Transform;
}  // namespace hf
namespace Managers {
class PlayerTransporter;
}

namespace UI {

class TrySurvivalModeWindow final : public FadingWindow {
public:
    static constexpr const char* TypeName = "TrySurvivalModeWindow";

    hf::Handle<hf::Button> _tryButton, _continueButton;
    hf::Handle<Managers::PlayerTransporter> _playerTransporter;

    void Inject(hf::Services& services) override;
    void Awake() override;

    static TrySurvivalModeWindow* Build(hf::Scene& scene, hf::Transform& parent);

private:
    hf::Subscription trySub_, continueSub_;
};

}  // namespace UI
