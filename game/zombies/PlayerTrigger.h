#pragma once
// A sphere that tells when the player's body enters it, stays in it and leaves it, tested at every
// physics step like a trigger volume. It looks for the one player only: a zombie's detection sphere
// as a physics trigger would pair with every zombie body and fence around it, which a horde
// cannot afford.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace hf {
class CharacterController;
}

class PlayerTrigger final : public hf::Component {
public:
    glm::vec3 center{0.f};  // m, local
    float radius = 1.f;     // m

    hf::Event<> onEnter, onStay, onExit;

    bool IsPlayerInside() const { return inside_; }

private:
    void FixedUpdate() override;
    // Like a trigger switched off, it forgets who was inside; nothing it drives is still listening.
    void OnDisable() override { inside_ = false; }
    bool Touches();

    hf::Handle<hf::CharacterController> player_;
    bool inside_ = false;
};
