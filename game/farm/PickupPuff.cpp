/*
 * Each enabling restarts the swell from 0.3 to full size, and a routine of equal length switches
 * the object off.
 */
#include "game/farm/PickupPuff.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void PickupPuff::OnEnable() {
    transform().localScale = glm::vec3(0.3f);
    hf::Tweens::Scale(transform(), 1.f, Lifetime);
    StartRoutine(Play());
}

hf::Routine PickupPuff::Play() {
    co_await hf::WaitSeconds(Lifetime);
    gameObject().SetActive(false);
}
