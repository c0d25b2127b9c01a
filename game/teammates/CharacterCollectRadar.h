#pragma once
// A farmer's radar: the ripe vegetables that have come within its sphere, and every tenth of a
// second the nearest of them (the earliest found on a tie), or word that there is none. The
// sphere is swept at each look rather than kept as a trigger volume tested at every physics step.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {
class Collider;
}
class VegetablesItem;

class CharacterCollectRadar final : public hf::Component {
public:
    static constexpr float FinderPeriod = 0.1f;  // s

    std::vector<hf::Handle<VegetablesItem>> vegetables;  // in the order they were found
    hf::Handle<VegetablesItem> nearestTarget;
    glm::vec3 center{0.f};  // m, local
    float radius = 10.f;    // m
    bool isActive = false;
    hf::Event<VegetablesItem*> onFindVegetables{"CharacterCollectRadar.onFindVegetables"};
    hf::Event<> onRelax{"CharacterCollectRadar.onRelax"};

    void Activate();
    void Deactivate();
    // Stops the finder only; the next Activate starts it again.
    void Stop();
    // The nearest listed vegetable to `from`; null with none.
    VegetablesItem* Nearest(const glm::vec3& from);

    // A pickup is in the sphere: a ripe vegetable is listed once.
    void Touch(hf::Collider& other);
    void Sweep();

    void Awake() override;

private:
    std::vector<hf::Collider*> touching_;
    void Remove(const VegetablesItem* item);
    hf::Routine Finder();
    hf::RoutineId finder_ = 0;
    hf::Subscription takeSub_, daySub_;
};
