/*
 * Runs a teammate as a state machine driven by events. Awake subscribes to his hiring and day
 * events, which lead to EnterToZone, ExitFromZone, Activate and Deactivate; once he works, the
 * collect radar or the attack range reports what it finds, and the reports pick the next state.
 * SetState puts a copy of a stored template into currentState, and Update runs that copy. The
 * states steer him through the helpers further down for walking, waiting, sound and animation,
 * which skip a component that is not set.
 */
#include "game/teammates/Character.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/audio/GameSounds.h"
#include "game/doors/Door.h"
#include "game/player/VegetablesItem.h"
#include "game/teammates/CharacterAttackRadius.h"
#include "game/teammates/CharacterCollectRadar.h"
#include "game/teammates/CharacterInventory.h"
#include "game/teammates/Health.h"
#include "game/teammates/LeftZoneAtNightState.h"
#include "game/teammates/ShopWayPoint.h"
#include "game/teammates/Teammate.h"
#include "game/teammates/WeaponCharacter.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyHealth.h"

#include <cmath>
#include <typeinfo>

namespace {
// The teammates' own dice, apart from the farm's: a hired hand never moves a zombie's draws.
constexpr std::uint32_t DiceSalt = 0x7ea3a7e5u;
// Compared squared and on the ground plane: a drift of 0.2 m (0.04 against 0.0625) keeps the path,
// 0.3 m (0.09) asks for a new one.
constexpr float DestinationSlack = 0.25f;  // m a moving target may drift before the path is asked again

// FNV-1a, the same on every standard library.
std::uint32_t NameSalt(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}
}  // namespace

void Character::Awake() {
    if (!teammate) return;
    // Seeding by name gives each teammate a repeatable sequence of his own, whatever order they
    // wake in.
    dice_ = hf::RandomStream(DiceSalt ^ NameSalt(teammate->mateData.employeeName));
    notHiredDaySub_ = teammate->onDayNotHiredCome.Subscribe([this] { EnterToZone(); });
    notHiredNightSub_ = teammate->onNightNotHiredCome.Subscribe([this] { ExitFromZone(); });
    activateSub_ = teammate->onActivateJob.Subscribe([this] { Activate(); });
    dayHiredSub_ = teammate->onDayHiredCome.Subscribe([this] { Activate(); });
    deactivateSub_ = teammate->onDeactivateJob.Subscribe([this] { Deactivate(); });
    if (health) health->Init(teammate->mateData.health);
}

bool Character::IsFarmer() const { return teammate && teammate->mateData.typeTeammate == TypeTeammate::farmer; }

void Character::SetState(const State& state) {
    if (&state == leftZoneAtNightState.get() && dynamic_cast<const LeftZoneAtNightState*>(lastState.get())) return;
    // A state may call SetState from its own Run, as BackToZoneAtDay does, so the outgoing object
    // must outlive the call. It moves to lastState, and a second change in the same frame moves it
    // on to retired_ instead of destroying it.
    if (lastState) retired_.push_back(std::move(lastState));
    lastState = std::move(currentState);
    if (lastState) lastState->DeInit();
    // The template itself is never run, so each entry starts from its initial values. The tests by
    // address in this method work only when callers pass the stored template, not a copy.
    currentState = state.Clone();
    currentState->character = this;
    // The way points are collected before Init, so the shop state finds them ready on entry.
    if (&state == idleShopState.get()) {
        if (!IsFarmer()) DeactivateWeapon();
        std::vector<ShopWayPoint*> points;
        gameObject().scene().FindObjectsOfType(points);
        shopwayPoint.clear();
        for (const ShopWayPoint* p : points) shopwayPoint.push_back(p->transform().position());
    }
    currentState->Init();
}

void Character::Update() {
    // Cleared before Run, when this update has no state's code under way that could still need a
    // retired object.
    retired_.clear();
    if (currentState) currentState->Run();
}

void Character::EnterToZone() {
    if (backToZoneAtDay) SetState(*backToZoneAtDay);
}

void Character::ExitFromZone() {
    if (leftZoneAtNightState) SetState(*leftZoneAtNightState);
}

// Both onActivateJob and onDayHiredCome end here. The waiting state is entered before the radar or
// range is switched on, so that their reports move him out of it and not the other way round.
void Character::Activate() {
    PlayAudio(okClip, false, VoiceVolume);
    if (IsFarmer()) {
        if (readyToCollect) SetState(*readyToCollect);
        if (characterInventory) characterInventory->isWorking = true;
        if (auto* radar = characterCollectRadar) {
            radar->Activate();
            findSub_ = radar->onFindVegetables.Subscribe([this](VegetablesItem* v) { GoToVegetable(v); });
            relaxSub_ = radar->onRelax.Subscribe([this] { Relax(); });
        }
        return;
    }
    if (readyToFight) SetState(*readyToFight);
    if (auto* range = characterAttackRadius) {
        range->Activate();
        attackSub_ = range->onAttack.Subscribe([this](Enemy* e) { Attack(e); });
        relaxSub_ = range->onRelax.Subscribe([this] { Relax(); });
    }
}

void Character::Deactivate() {
    hf::Log::Info("fired");
    PlayAudio(firedClip, false, VoiceVolume);
    ExitFromZone();
    if (IsFarmer()) {
        if (characterInventory) characterInventory->isWorking = false;
        if (characterCollectRadar) characterCollectRadar->Deactivate();
        findSub_.Reset();
    } else {
        DeactivateWeapon();
        if (characterAttackRadius) characterAttackRadius->Deactivate();
        attackSub_.Reset();
    }
    // With this subscription left, an empty report would pull a leaving farmer back to
    // readyToCollect.
    relaxSub_.Reset();
}

// Standing by already, he keeps his place and his pause: entering the state again at every
// empty report would start him walking each tenth of a second.
void Character::Relax() {
    if (IsFarmer()) {
        if (readyToCollect && !IsIn(*readyToCollect)) SetState(*readyToCollect);
        return;
    }
    // A guard goes back only out of an attack; an empty report leaves his other states alone.
    if (attackState && readyToFight && IsIn(*attackState)) SetState(*readyToFight);
}

void Character::GoToVegetable(VegetablesItem* vegetable) {
    // Set before the state changes, because SetState runs the new state's Init at once.
    item = vegetable;
    if (collectVegetables) SetState(*collectVegetables);
}

void Character::Attack(Enemy* enemy) {
    target = enemy;
    // There is no check for attacking already: a new report runs the old copy's DeInit and starts
    // a fresh one on the new target.
    if (attackState) SetState(*attackState);
}

void Character::FindAllVeg() {
    // Stop, unlike Deactivate above, goes with keeping the subscriptions, so later finds still
    // reach GoToVegetable.
    if (characterCollectRadar) characterCollectRadar->Stop();
    if (readyToCollect) SetState(*readyToCollect);
}

void Character::ActivateWeapon() {
    if (!weaponCharacter) return;
    weaponCharacter->Show(true);
    // Repeated calls must not subscribe again: one shot deals its damage once. DeactivateWeapon
    // resets the flag together with the subscription, or the next activation would show a weapon
    // that does no damage.
    if (damageToTargetSubscribed) return;
    damageSub_ = weaponCharacter->onShot.Subscribe([this] { DamageToTarget(); });
    damageToTargetSubscribed = true;
}

void Character::DeactivateWeapon() {
    if (!weaponCharacter) return;
    weaponCharacter->Show(false);
    damageSub_.Reset();
    damageToTargetSubscribed = false;
}

void Character::DamageToTarget() {
    // The target is looked up at the moment of the shot, so an enemy that is gone by then takes
    // nothing.
    Enemy* enemy = target.Get();
    if (!enemy || !teammate) return;
    if (EnemyHealth* h = enemy->health()) h->TakeDamage(teammate->mateData.damage);
}

void Character::PlayAudio(const std::string& clip, bool islooping, float volume) {
    if (!audio) return;
    // A new sound, or none, ends the one before: the stroll's steps do not go on while he stands.
    audio->Stop();
    if (clip.empty()) return;
    audio->loop = islooping;
    audio->volume = volume;
    audio->clip = FindSound(services_, clip);
    if (audio->clip) audio->Play();
}

void Character::PlayIdleWalkAudio() { PlayAudio(idlewalkclip, true, IdleVolume); }
void Character::PlayIdleWStayAudio() { PlayAudio(idlestayclip, true, IdleVolume); }

// With x >= y the wait is exactly x and no number is drawn: Waiter(1, 1) waits one second and
// leaves the dice as they were.
hf::RoutineId Character::Waiter(int x, int y) { return StartRoutine(WaitThen(x >= y ? x : dice_.Range(x, y))); }

hf::Routine Character::WaitThen(int seconds) {
    co_await hf::WaitSeconds(static_cast<float>(seconds));
    // The event does not say which wait ended, so a state that leaves early has to stop its
    // routine and its listening, as BackToZoneAtDay::DeInit does.
    onAfterWait.Raise();
}

void Character::ListenAfterWait(std::function<void()> listener) { afterWaitSub_ = onAfterWait.Subscribe(std::move(listener)); }
void Character::StopListening() { afterWaitSub_.Reset(); }

void Character::SetSpeed(float speed) {
    if (navMeshAgent) navMeshAgent->speed = speed;
}

void Character::GoTo(const glm::vec3& point, const char* moveBool, const char* idleBool) {
    if (navMeshAgent) {
        navMeshAgent->SetDestination(point);
        // Undoes the stop that StandStill leaves on the agent; a destination alone does not clear
        // that flag here.
        navMeshAgent->isStopped = false;
    }
    SetBool(moveBool, true);
    SetBool(idleBool, false);
}

// Meant to be asked repeatedly for a moving point: the path is requested again only after enough
// drift. True means he has a way there. Unlike GoTo, it touches neither isStopped nor the
// animation.
bool Character::KeepGoingTo(const glm::vec3& point) {
    if (!navMeshAgent) return false;
    const glm::vec3 d = navMeshAgent->destination() - point;
    if (navMeshAgent->hasPath() && d.x * d.x + d.z * d.z <= DestinationSlack * DestinationSlack) return true;
    if (navMeshAgent->SetDestination(point)) return true;
    // Off every walkable surface: he is not left heading for the last place he was sent.
    navMeshAgent->ResetPath();
    return false;
}

void Character::StandStill(const char* moveBool, const char* idleBool) {
    SetBool(moveBool, false);
    SetBool(idleBool, true);
    if (navMeshAgent) navMeshAgent->isStopped = true;
}

void Character::SetBool(const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}

void Character::Trigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}

void Character::ResetTrigger(const char* name) {
    if (anim) anim->ResetTrigger(name);
}

void Character::AimAt(const glm::vec3& point) {
    if (!anim) return;
    // AttackState calls this before its angle check, so he already looks at the enemy while his
    // body is still turning.
    anim->SetLookAtPosition(point + glm::vec3(0.f, AimHeight, 0.f));
    anim->SetLookAtWeight(1.f);
}

void Character::OpenGate() {
    if (Door* door = exitDoor.Get()) door->OpenDoorByBot();
}

float Character::DistanceTo(const glm::vec3& point) const {
    const glm::vec3 d = transform().position() - point;
    // Height is left out, so a point above or below him on uneven ground still counts as reached:
    // 3 m along x and 4 m along z give 5 m at any height.
    return std::sqrt(d.x * d.x + d.z * d.z);
}

bool Character::IsIn(const State& state) const {
    const State* now = currentState.get();
    // currentState is a clone, so its address never equals the template's; the dynamic types are
    // compared instead.
    return now && typeid(*now) == typeid(state);
}

const char* Character::StateName() const { return currentState ? currentState->Name() : ""; }

int Character::CurrentHealth() const { return health ? health->currentHealth : 0; }

nlohmann::json Character::TargetName() const {
    // target and item keep their last value after the state ends, so each counts only while its
    // own state runs. With neither, the result is a JSON null.
    if (const Enemy* e = target.Get(); e && !e->IsDead() && attackState && IsIn(*attackState))
        return e->gameObject().name;
    if (const VegetablesItem* v = item.Get(); v && collectVegetables && IsIn(*collectVegetables))
        return v->gameObject().name;
    return nullptr;
}
