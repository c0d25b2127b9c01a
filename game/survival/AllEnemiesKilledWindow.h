#pragma once
// The forest run is won: the game stays paused until the player has read it.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/FadingWindow.h"

namespace hf {
class Button;
class Scene;
class Transform;
}  // namespace hf

namespace UI {

class AllEnemiesKilledWindow final : public FadingWindow {
public:
    static constexpr const char* TypeName = "AllEnemiesKilledWindow";

    hf::Handle<hf::Button> _okButton;

    void Inject(hf::Services& services) override;
    void Awake() override;

    static AllEnemiesKilledWindow* Build(hf::Scene& scene, hf::Transform& parent);

private:
    hf::Subscription okSub_;
};

}  // namespace UI
