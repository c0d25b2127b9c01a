#pragma once
// A bodyguard's range: the live zombies within its sphere, and every 0.3 s the nearest of them
// (the earliest found on a tie), or word that there is none. A zombie that dies leaves the list
// at once. The sphere is swept for zombie bodies at each look rather than kept as a trigger
// volume, which would test every body near it at every physics step.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {
class Collider;
}
class Enemy;

class CharacterAttackRadius final : public hf::Component {
public:
    static constexpr float FinderPeriod = 0.3f;  // s

    std::vector<hf::Handle<Enemy>> enemies;  // in the order they came in
    hf::Handle<Enemy> nearestTarget;
    glm::vec3 center{0.f};  // m, local
    float radius = 16.f;    // m
    bool isActive = false;
    hf::Event<Enemy*> onAttack{"CharacterAttackRadius.onAttack"};
    hf::Event<> onRelax{"CharacterAttackRadius.onRelax"};

    void Activate();
    void Deactivate();
    Enemy* Nearest(const glm::vec3& from);

    // A zombie's body came into the sphere or left it.
    void Enter(hf::Collider& body);
    void Exit(hf::Collider& body);
    // Lists the zombies whose bodies the sphere touches now, in the order they came in.
    void Sweep();

    void Awake() override;

private:
    void Remove(const Enemy* enemy);
    std::vector<hf::Collider*> touching_;
    std::vector<Enemy*> inside_;
    hf::Routine Finder();
    hf::RoutineId finder_ = 0;
    hf::Subscription deadSub_;
};
