/*
 * Turns the leaf at constant speed from its current angle, so a door reversed mid-swing goes back
 * from where it is.
 */
#include "game/doors/DoorLeaf.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/doors/Door.h"

#include <algorithm>

void DoorLeaf::Update() {
    if (!animator) return;
    const float goal = animator->GetBool(Door::OpenParameter) ? openAngle : 0.f;
    const float step = swingSpeed * hf::Time::Current().deltaTime;
    // The clamp prevents overshoot: at 95 degrees with a step of 12, opening to 100 gives 100, not
    // 107.
    angle = goal > angle ? std::min(goal, angle + step) : std::max(goal, angle - step);
    transform().SetLocalEulerAngles({0.f, angle, 0.f});
}
