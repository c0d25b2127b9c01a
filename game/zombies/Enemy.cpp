/*
 * Turns a zombie's signals into switches of behaviour and carries it from set-up to its return to
 * the pool. Awake finds the parts and subscribes; set-up, damage, sensing and attack sounds all
 * lead to InitBehaivour, which stops the running behaviour and starts the next. Waits are routines
 * that may end after the zombie has died, so InitBehaivour does nothing while isDead is set.
 * OnEnable clears that flag for the next life and has to run before Setup.
 */
#include "game/zombies/Enemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "game/core/pool/ObjectPool.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInstance.h"
#include "game/player/PlayerStates.h"
#include "game/zombies/AngryBehaiviour.h"
#include "game/zombies/AttackBehaviour.h"
#include "game/zombies/EnemyHealth.h"
#include "game/zombies/EnemyModel.h"
#include "game/zombies/FindPlayerBehaviour.h"
#include "game/zombies/PatrolBehaviour.h"
#include "game/zombies/PlayerTrigger.h"

void Enemy::Inject(hf::Services& services) { _pool = services.Resolve<Develop::Utils::Pool::ObjectPool>(); }

void Enemy::Awake() {
    auto& o = gameObject();
    enemyModel = o.GetComponent<EnemyModel>();
    health_ = o.GetComponent<EnemyHealth>();
    Pursiut = o.GetComponent<FindPlayerBehaviour>();
    Patrol = o.GetComponent<PatrolBehaviour>();
    AttackBeh = o.GetComponent<AttackBehaviour>();
    Angry = o.GetComponent<AngryBehaiviour>();
    sphereCollider = o.GetComponent<PlayerTrigger>();

    takeDamageSub_ = onTakeDamage.Subscribe([this] {
        UtakeDamage();
        CheckState();
    });
    runSub_ = onRun.Subscribe([this] { URun(); });
    attackSub_ = onAttack.Subscribe([this] { UAttack(); });
    stopSub_ = onStop.Subscribe([this] { UStop(); });
    moveToPlayerSub_ = onMoveToPlayer.Subscribe([this] { ChasePlayer(); });
    deathSub_ = onDeath.Subscribe([this] { Dead(); });
    if (auto* sense = sphereCollider) {
        senseEnterSub_ = sense->onEnter.Subscribe([this] { ChasePlayer(); });
        senseStaySub_ = sense->onStay.Subscribe([this] {
            if (!PlayerStates::isAlive) onBiting.Raise();
        });
    }
    heardSub_ = PlayerController::onAttackSound.Subscribe([this](float distance) { CheckAttack(distance); });
}

void Enemy::OnEnable() {
    isDead = false;
    if (auto* sense = sphereCollider) sense->SetEnabled(true);
    _isFromSurvivalMode = false;
    // A non-zero id makes CheckAttack return early, so one left from an earlier life would keep
    // the zombie deaf to attack sounds.
    heardRoutine_ = 0;
    // A zombie brought back keeps the patrol delay of its last set-up; a new set-up starts its own
    // beside it, and whichever ends first sends it on patrol.
    if (wasSetUp_) StartRoutine(PatrolAfter(_angryTime));
}

// Without a model nothing is set up, and wasSetUp_ keeps its value.
void Enemy::Setup(float Xhealth, float Xdamage, float angryTime) {
    auto* model = enemyModel;
    if (!model) return;
    if (auto* sense = sphereCollider) sense->radius = model->findTargetDistance;
    model->Setup(Xhealth, Xdamage);
    // Comes after model->Setup, which works out the hit points of this set-up: a kind with 100
    // health and Xhealth 0.1 gets 10.
    if (auto* h = health_) h->ResetHealth();
    wasSetUp_ = true;
    // Pursuit starts at once; patrol takes over when angryTime has passed.
    InitBehaivour(Pursiut);
    _angryTime = angryTime;
    StartRoutine(PatrolAfter(angryTime));
}

hf::Routine Enemy::PatrolAfter(float seconds) {
    co_await hf::WaitSeconds(seconds);
    InitBehaivour(Patrol);
}

void Enemy::InitBehaivour(EnemyBehaviour* behaviour) {
    if (isDead) return;
    EnemyBehaviour* current = currentBehaviour;
    // Asking for the running behaviour again changes nothing, except for pursuit, which is stopped
    // and started afresh.
    if (behaviour == current && behaviour != static_cast<EnemyBehaviour*>(Pursiut)) return;
    previousBehaviour = currentBehaviour;
    // Current before Init: a behaviour may hand over at once (waiting next to a reachable player).
    currentBehaviour = behaviour;
    // The local copy still names the outgoing behaviour, so the old one is shut down before the
    // new one starts.
    if (current) current->DeInit();
    if (behaviour) behaviour->Init();
}

void Enemy::ChasePlayer() { InitBehaivour(Pursiut); }

void Enemy::CheckState() {
    // A hit during pursuit leaves it running; calling ChasePlayer without this check would restart
    // it at each hit.
    if (currentBehaviour != static_cast<EnemyBehaviour*>(Pursiut)) ChasePlayer();
}

void Enemy::UAttack() {
    if (currentBehaviour != static_cast<EnemyBehaviour*>(AttackBeh)) InitBehaivour(AttackBeh);
    attackHook.Raise();
}

void Enemy::UtakeDamage() { takeDamageHook.Raise(); }
void Enemy::URun() { runHook.Raise(); }
void Enemy::UStop() { stopHook.Raise(); }

void Enemy::CheckAttack(float distance) {
    if (!isActiveAndEnabled() || isDead || heardRoutine_) return;
    // The sound carries less than `distance`: with 20 m, a zombie 19.9 m away turns and one at
    // exactly 20 m does not.
    if (glm::distance(PlayerInstance::Position(), transform().position()) >= distance) return;
    // One pending turn is enough: a burst of shots would only restart the pursuit again and again.
    heardRoutine_ = StartRoutine(ChaseAfter(hf::Random::Range(0.f, HeardDelayMax)));
}

hf::Routine Enemy::ChaseAfter(float seconds) {
    co_await hf::WaitSeconds(seconds);
    // Cleared before the chase, so the next attack sound can book a new turn.
    heardRoutine_ = 0;
    ChasePlayer();
}

void Enemy::Dead() {
    // Later calls in the same life skip this block, so the death is announced once and one removal
    // is scheduled.
    if (!isDead) {
        // Listeners run before isDead is set and before the behaviour stops, so IsDead() still
        // returns false inside them.
        onDeadZombie.Raise(this);
        isDead = true;
        StartRoutine(RemoveAfterDeath());
    }
    if (auto* sense = sphereCollider) sense->SetEnabled(false);
    deathHook.Raise();
    if (auto* current = currentBehaviour) {
        // Shut down by hand, because InitBehaivour returns at once now that isDead is set.
        current->DeInit();
        previousBehaviour = currentBehaviour;
        currentBehaviour = nullptr;
    }
}

hf::Routine Enemy::RemoveAfterDeath() {
    co_await hf::WaitSeconds(RemoveDelay);
    if (auto* pool = _pool.Get()) pool->Release(this);
}

const char* Enemy::BehaviourName() const {
    const EnemyBehaviour* current = currentBehaviour;
    return current ? current->Name() : "";
}
