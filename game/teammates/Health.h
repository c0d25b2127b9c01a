#pragma once
// A teammate's hit points and his body collider.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace hf {
class Collider;
}

class Health final : public hf::Component {
public:
    int currentHealth = 0;
    int maxHealth = 0;
    bool isDead = false;
    hf::Collider* capsuleCollider = nullptr;  // part of this teammate
    hf::Event<> onDead{"Health.onDead"};
    hf::Event<> onTakeDamage{"Health.onTakeDamage"};

    void Init(int max);
    void SwithOffCollider();
    void SwithOnCollider();
    void TakeDamage(int damage);
};
