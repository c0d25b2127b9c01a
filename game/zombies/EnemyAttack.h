#pragma once
// The bite: half a second after each swing a short ray looks straight ahead from chest height;
// a player still there takes the zombie's bite damage.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Enemy;
class PlayerHealth;

class EnemyAttack final : public hf::Component {
public:
    static constexpr float BiteDelay = 0.5f;   // s from the swing to the bite
    static constexpr float BiteHeight = 1.f;   // m above the zombie's feet the ray starts
    static constexpr float BiteReach = 2.5f;   // m

    static inline hf::Event<int> onPlayerTakeDamage{"EnemyAttack.onPlayerTakeDamage"};

    hf::Event<> biteHook{"EnemyAttack.OnAttack"};  // scene hook: a bite landed (the zombie's onAttack is the swing)
    Enemy* enemy = nullptr;
    int damage = 0;  // of the current set-up

    void Awake() override;

private:
    void Swing();
    // The player's health when nothing but the zombie itself stands between its mouth and the player.
    PlayerHealth* PlayerInReach() const;
    hf::Routine Bite();
    hf::Subscription attackSub_;
};
