#pragma once
// Takes the player to the forest's start point when the offer window is accepted. Movement is
// held for a moment so the player does not walk off from the spot before seeing it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hf {
class GameObject;
}
class PlayerInstance;
class TPSController;

namespace Managers {

class PlayerTransporter final : public hf::Component {
public:
    static constexpr float ResumeDelay = 1.f;  // s of real time with movement held
    static constexpr float LookAhead = 10.f;   // m ahead of the start point the view is turned to
    static constexpr float EyeHeight = 1.5f;   // m

    hf::Handle<PlayerInstance> _player;
    hf::Handle<hf::GameObject> _survivalModeStartPoint;
    hf::Handle<TPSController> _tpsController;

    void MovePlayerToSurvivalMode();

private:
    hf::Routine ResumeMovement();
    hf::RoutineId resume_ = 0;
};

}  // namespace Managers
