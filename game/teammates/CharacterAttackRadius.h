#pragma once
// A bodyguard's range: the live zombies within its sphere, and every 0.3 s the nearest of them
// (the earliest found on a tie), or word that there is none. A zombie that dies leaves the list
// at once.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {
class SphereCollider;
}
class Enemy;

class CharacterAttackRadius final : public hf::Component {
public:
    static constexpr float FinderPeriod = 0.3f;  // s

    std::vector<hf::Handle<Enemy>> enemies;  // in the order they came in
    hf::Handle<Enemy> nearestTarget;
    hf::SphereCollider* sphereCollider = nullptr;  // part of this object
    bool isActive = false;
    hf::Event<Enemy*> onAttack{"CharacterAttackRadius.onAttack"};
    hf::Event<> onRelax{"CharacterAttackRadius.onRelax"};

    void Activate();
    void Deactivate();
    Enemy* Nearest(const glm::vec3& from);

    void Awake() override;
    void OnTriggerEnter(hf::Collider& other) override;
    void OnTriggerExit(hf::Collider& other) override;

private:
    void Remove(const Enemy* enemy);
    hf::Routine Finder();
    hf::RoutineId finder_ = 0;
    hf::Subscription deadSub_;
};
