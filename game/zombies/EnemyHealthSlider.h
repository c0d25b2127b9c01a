#pragma once
// The health bar over a zombie: a flat bar of two boxes that always faces the camera and rides
// over the head, so it clears a crawler that rears up to strike as well as one lying low.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace hf {
class GameObject;
}
class EnemyHealth;

class EnemyHealthSlider final : public hf::Component {
public:
    EnemyHealth* enemyHealth = nullptr;
    hf::GameObject* slider = nullptr;  // the bar, shown while the zombie lives
    hf::GameObject* fill = nullptr;    // its filled part, scaled along x from the left end
    float width = 0.8f;                 // m, the full bar
    float overHead = 0.4f;              // m from the head's centre up to the bar

    float maxValue = 1.f;
    float value = 1.f;

    void SetMax(float max);
    void SetValue(float v);

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    hf::Routine Calibrate();
    hf::Subscription healthSub_;
};
