#pragma once
// A zombie's root: its identity, the signals its parts talk through, its set-up by the spawners,
// the choice of behaviour and its death. Its death event is the one the score, drops, quests,
// waves, keys and teammates hear.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Develop::Utils::Pool {
class ObjectPool;
}
namespace Managers {
class SurvivalModeManager;
}
class AngryBehaiviour;
class AttackBehaviour;
class EnemyBehaviour;
class EnemyHealth;
class EnemyModel;
class FindPlayerBehaviour;
class PatrolBehaviour;
class PlayerTrigger;

class Enemy final : public hf::Component {
public:
    static constexpr float RemoveDelay = 10.f;    // s a body lies before it goes back to the pool
    static constexpr float HeardDelayMax = 2.5f;  // s, longest pause before it turns to a heard attack

    static inline hf::Event<Enemy*> onDeadZombie{"Enemy.onDeadZombie"};

    // Scene hooks, wired in the templates to sounds and effects. Their trace names keep the capital
    // (`Enemy.OnDeath`); the lower-case signals below are a different thing, heard by the parts.
    hf::Event<> deathHook{"Enemy.OnDeath"};
    hf::Event<> takeDamageHook{"Enemy.OnTakeDamage"};
    hf::Event<> runHook{"Enemy.OnRun"};
    hf::Event<> stopHook{"Enemy.OnStop"};
    hf::Event<> attackHook{"Enemy.OnAttack"};

    // The zombie's own signals between its parts.
    hf::Event<> onDeath, onTakeDamage, onBiting, onAttack, onMoveToPlayer, onRun, onWalk, onStop, onCantAttack;

    // Parts of this zombie are plain pointers: they live and die with it, and a reuse from the
    // pool, which ends every handle taken before it, must not cut them apart.
    FindPlayerBehaviour* Pursiut = nullptr;
    PatrolBehaviour* Patrol = nullptr;
    AttackBehaviour* AttackBeh = nullptr;
    AngryBehaiviour* Angry = nullptr;
    EnemyBehaviour* currentBehaviour = nullptr;
    EnemyBehaviour* previousBehaviour = nullptr;
    EnemyModel* enemyModel = nullptr;
    PlayerTrigger* sphereCollider = nullptr;  // detection sphere
    bool isDead = false;                       // since the last appearance
    // Set by the survival mode right after Setup.
    bool _isFromSurvivalMode = false;
    hf::Handle<Managers::SurvivalModeManager> _survivalModeManager;
    float _angryTime = 0.f;  // s, patrol delay of the last set-up

    // Called by every spawner right after taking the zombie from the pool.
    void Setup(float Xhealth, float Xdamage, float angryTime);
    bool IsDead() const { return isDead; }
    void Dead();

    // The one switch between behaviours; pursuit restarts whenever it is asked for.
    void InitBehaivour(EnemyBehaviour* behaviour);
    void ChasePlayer();
    void CheckState();
    void UAttack();
    void UtakeDamage();
    void URun();
    void UStop();
    void CheckAttack(float distance);

    // "pursuit", "patrol", "attack", "waiting", or "" with none.
    const char* BehaviourName() const;
    EnemyHealth* health() const { return health_; }

    void Inject(hf::Services& services) override;
    void Awake() override;
    void OnEnable() override;

private:
    hf::Routine PatrolAfter(float seconds);
    hf::Routine RemoveAfterDeath();
    hf::Routine ChaseAfter(float seconds);

    hf::Handle<Develop::Utils::Pool::ObjectPool> _pool;
    EnemyHealth* health_ = nullptr;
    bool wasSetUp_ = false;
    hf::RoutineId heardRoutine_ = 0;
    hf::Subscription takeDamageSub_, runSub_, attackSub_, stopSub_, moveToPlayerSub_, deathSub_;
    hf::Subscription senseEnterSub_, senseStaySub_, heardSub_;
};
