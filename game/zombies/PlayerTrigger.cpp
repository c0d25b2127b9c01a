/*
 * Tests a sphere against the player's capsule and turns the results into events. inside_ holds the
 * previous result, so entering and leaving are raised on a change and staying on the steps
 * between. A missing or disabled player body counts as not touching.
 */
#include "game/zombies/PlayerTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "game/player/PlayerInstance.h"

#include <algorithm>

bool PlayerTrigger::Touches() {
    if (!player_) {
        PlayerInstance* p = PlayerInstance::Instance();
        if (!p) return false;
        player_ = p->gameObject().GetComponent<hf::CharacterController>();
        if (!player_) return false;
    }
    const hf::CharacterController& body = *player_;
    if (!body.isActiveAndEnabled()) return false;
    // The player's capsule stays upright: its core is a vertical segment.
    const glm::vec3 base = body.transform().TransformPoint(body.center);
    // Height 1.8 and radius 0.3 leave 0.6 on each side of the centre; a body no taller than its
    // two caps is treated as a sphere.
    const float half = std::max(0.f, body.height * 0.5f - body.radius);
    const glm::vec3 at = transform().TransformPoint(center);
    const float y = std::clamp(at.y, base.y - half, base.y + half);
    const glm::vec3 nearest{base.x, y, base.z};
    const float reach = radius + body.radius;
    const glm::vec3 d = at - nearest;
    return glm::dot(d, d) <= reach * reach;
}

void PlayerTrigger::FixedUpdate() {
    const bool touches = Touches();
    if (touches && !inside_) {
        // Set before the event, so a listener that asks IsPlayerInside gets the new state.
        inside_ = true;
        onEnter.Raise();
    } else if (touches) {
        onStay.Raise();
    } else if (inside_) {
        inside_ = false;
        onExit.Raise();
    }
}
