#pragma once
// Draws a ranged weapon's streaks: one from the muzzle to every place a ray of its shots ends on
// something that is not a zombie. They come from the attacker's pool.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"

#include <glm/glm.hpp>

class WeaponAttacker;

class WeaponAttackerVisual final : public hf::Component {
public:
    hf::Handle<WeaponAttacker> weaponAttacker;  // the one on this object when empty
    hf::Template bulletTrail;                   // made of a TracerPoolElement

    void Awake() override;

private:
    void ShowTrail(const glm::vec3& from, const glm::vec3& to);
    hf::Subscription shotSub_;
};
