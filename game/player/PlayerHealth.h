#pragma once
// The player's hit points: hurt by bites and scares, back by themselves after a quiet spell,
// healed at once by eating. The lethal hit raises the one death event every subsystem follows.
// Health is never saved: a new scene starts at full health.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class PlayerModel;

class PlayerHealth final : public hf::Component {
public:
    static constexpr float RepairDelay = 5.f;     // s after the last hit before the first regeneration step
    static constexpr float RepairInterval = 3.f;  // s between steps
    static constexpr float RepairPoints = 5.f;    // per step

    static inline hf::Event<int> onSetDamage{"PlayerHealth.onSetDamage"};
    static inline hf::Event<float> onHeal{"PlayerHealth.onHeal"};
    static inline hf::Event<> onDeath{"PlayerHealth.onDeath"};
    static inline hf::Event<> onTakeDamage{"PlayerHealth.onTakeDamage"};
    static inline hf::Event<float> onTakeIntDamage{"PlayerHealth.onTakeIntDamage"};
    static inline hf::Event<float> onBarUpdate{"PlayerHealth.onBarUpdate"};
    static inline hf::Event<> onBarShake{"PlayerHealth.onBarShake"};
    static inline hf::Event<float> onBarCalibrate{"PlayerHealth.onBarCalibrate"};

    float heath = 0.f;
    float startheath = 0.f;
    hf::Handle<PlayerModel> playerModel;
    // Scene hooks for effects; unlike the static onTakeDamage, the hit hook fires on the lethal hit too.
    hf::Event<> takeDamageHook{"PlayerHealth.OnTakeDamage"};
    hf::Event<> deadHook{"PlayerHealth.OnDead"};

    void TakeDamage(int damage);
    void Heal(float hp);

    void Start() override;

private:
    hf::Routine HealthRepair();
    hf::Subscription setDamageSub_, healSub_;
};
