#pragma once
// The live farm of PlayerWorld driven through the player's real input: sticks, keys, look drags,
// touches and the on-screen buttons, as the desktop and the simulator set them.
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/CrosshairProbe.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerModel.h"
#include "game/player/TPSController.h"
#include "tests/game/player/PlayerWorld.h"

#include <cmath>
#include <functional>

namespace playertest {

struct ControlledPlayer : PlayerWorld {
    // A saved game without weapons unless `prepare` says otherwise, so nothing arrives by itself.
    explicit ControlledPlayer(const std::function<void(hf::MemoryPreferenceStore&)>& prepare = SavedGame)
        : PlayerWorld(prepare) {
        Frames(2);
    }

    static void SavedGame(hf::MemoryPreferenceStore& s) { s.SetInt("progress", 1); }

    TPSController* tps = Find<TPSController>();
    PlayerInput* input = Find<PlayerInput>();
    PlayerModel* model = Find<PlayerModel>();

    glm::vec3 Position() const { return player->transform().position(); }
    float BodyYaw() const { return player->transform().eulerAngles().y; }
    void Hold(const char* button, bool on) { hf::Input::SetButton(button, on); }
    // A look drag in the next frame, in screen units (y down), as the mouse and `look` give it.
    void Look(glm::vec2 drag) {
        hf::Input::AddLookDelta(drag);
        Frames(1);
    }
    hf::Ray CentreRay() const { return Find<CrosshairProbe>()->View()->ray; }
    // What the player sees: the camera's line through the screen centre, its heading in degrees
    // from +z towards +x and how far it looks down.
    static hf::Ray ViewRay() {
        return hf::Camera::main()->ScreenPointToRay({hf::Canvas::kReferenceWidth * 0.5f, hf::Canvas::kReferenceHeight * 0.5f});
    }
    static float ViewYaw() {
        const glm::vec3 d = ViewRay().direction;
        return glm::degrees(std::atan2(d.x, d.z));
    }
    static float ViewPitch() { return glm::degrees(-std::asin(ViewRay().direction.y)); }
};

}  // namespace playertest
