#pragma once
// The on-screen controls on the HUD: the movement joystick, the aim, jump and crouch buttons and
// the crosshair at the screen centre, where every shot goes.
namespace hf {
class Scene;
class Transform;
}  // namespace hf

namespace ControlsHud {

void Build(hf::Scene& scene, hf::Transform& hud);

}  // namespace ControlsHud
