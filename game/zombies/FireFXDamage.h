#pragma once
// Flames on a zombie the flamethrower burns: only a look, the damage is the flamethrower's own.
#include "engine/core/Component.h"

namespace hf {
class GameObject;
}

class FireFXDamage final : public hf::Component {
public:
    static constexpr int MinSeconds = 5;  // whole seconds the flames last, drawn from this range
    static constexpr int MaxSeconds = 9;

    hf::GameObject* fire = nullptr;
    hf::RoutineId fireCor = 0;

    // Lights the flames, or keeps them going: the stop timer starts again.
    void ShowFire();

    void OnEnable() override;

private:
    hf::Routine StopFire(float seconds);
};
