#pragma once
// The chainsaw's blade: switched on, it opens a damage window every other 0.1 s and shakes; a
// zombie touching the blade in an open window takes its damage on every physics step.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {
class GameObject;
}

class ChainSawAttacker final : public hf::Component {
public:
    static constexpr float Window = 0.1f;  // s open, then as long closed
    static constexpr float ShakeStrength = 0.01f;  // m on each axis

    int damage = 50;
    std::vector<hf::Handle<hf::GameObject>> bloodPool;
    hf::Handle<hf::GameObject> chainsawObject;  // the blade that vibrates
    bool isNeedFire = false;

    void Activate();
    void Deactivate();

    void OnTriggerEnter(hf::Collider& other) override { Touch(other); }
    void OnTriggerStay(hf::Collider& other) override { Touch(other); }
    void OnTriggerExit(hf::Collider& other) override;

private:
    void Update() override;
    void Touch(hf::Collider& other);
    void Blood(bool show);
    hf::Routine DamageWindow();
    hf::RoutineId window_ = 0;
    glm::vec3 rest_{0.f};
    float shakeTime_ = 0.f;
};
