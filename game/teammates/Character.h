#pragma once
// The behaviour of one teammate: a small state machine over his navigation agent. A candidate
// walks in through the gate by day, strolls by the shop and walks out at night; a hired farmer
// fetches the vegetables his radar finds, a hired bodyguard shoots the zombies in his range, and
// both keep by the player in between; a dismissed one walks out through the gate.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "game/teammates/State.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hf {
class Animator;
class AudioSource;
class NavMeshAgent;
}  // namespace hf
class CharacterAttackRadius;
class CharacterCollectRadar;
class CharacterInventory;
class Door;
class Enemy;
class Health;
class Teammate;
class VegetablesItem;
class WeaponCharacter;

class Character final : public hf::Component {
public:
    static constexpr float ArrivalDistance = 1.f;  // m from a point of the gate route
    static constexpr float VoiceVolume = 0.5f;
    static constexpr float IdleVolume = 0.3f;
    static constexpr float AimHeight = 1.2f;  // m over a target's feet

    hf::Event<> onAfterWait{"Character.onAfterWait"};

    // Parts of this teammate.
    hf::NavMeshAgent* navMeshAgent = nullptr;
    Health* health = nullptr;
    hf::Animator* anim = nullptr;
    hf::AudioSource* audio = nullptr;
    Teammate* teammate = nullptr;
    CharacterAttackRadius* characterAttackRadius = nullptr;
    CharacterCollectRadar* characterCollectRadar = nullptr;
    CharacterInventory* characterInventory = nullptr;
    WeaponCharacter* weaponCharacter = nullptr;

    std::vector<glm::vec3> shopwayPoint;
    glm::vec3 exitPoint{0.f}, exitPoint2{0.f}, enterPoint{0.f};
    hf::Handle<Door> exitDoor;
    std::string okClip, firedClip, idlewalkclip, idlestayclip;

    // The templates of his states, and the copies in play.
    std::unique_ptr<State> idleShopState, leftZoneAtNightState, backToZoneAtDay, readyToFight, attackState, readyToCollect, collectVegetables;
    std::unique_ptr<State> currentState, lastState;

    hf::Handle<Enemy> target;
    hf::Handle<VegetablesItem> item;
    bool damageToTargetSubscribed = false;

    void SetState(const State& state);
    void EnterToZone();
    void ExitFromZone();
    void Activate();
    void Deactivate();
    void Relax();
    void GoToVegetable(VegetablesItem* vegetable);
    void Attack(Enemy* enemy);
    void FindAllVeg();
    void ActivateWeapon();
    void DeactivateWeapon();
    void DamageToTarget();
    void PlayAudio(const std::string& clip, bool islooping, float volume);
    void PlayIdleWalkAudio();
    void PlayIdleWStayAudio();
    // Waits a whole number of seconds from x to y - 1 (x when they are equal), then raises
    // onAfterWait.
    hf::RoutineId Waiter(int x, int y);

    // What the states do with him.
    void ListenAfterWait(std::function<void()> listener);
    void StopListening();
    void SetSpeed(float speed);
    void GoTo(const glm::vec3& point, const char* moveBool, const char* idleBool = "idle");
    // Renews the destination when `point` has moved; false when no walkable place is near it.
    bool KeepGoingTo(const glm::vec3& point);
    void StandStill(const char* moveBool, const char* idleBool = "idle");
    void SetBool(const char* name, bool value);
    void Trigger(const char* name);
    void ResetTrigger(const char* name);
    void AimAt(const glm::vec3& point);
    void OpenGate();
    float DistanceTo(const glm::vec3& point) const;  // along the ground
    int Draw(int minInclusive, int maxExclusive) { return dice_.Range(minInclusive, maxExclusive); }
    bool IsFarmer() const;
    // Whether the state in play is a copy of `state`.
    bool IsIn(const State& state) const;

    const char* StateName() const;
    int CurrentHealth() const;
    nlohmann::json TargetName() const;

    void Inject(hf::Services& services) override { services_ = &services; }
    void Awake() override;

private:
    void Update() override;
    hf::Routine WaitThen(int seconds);
    hf::Services* services_ = nullptr;
    hf::RandomStream dice_;
    // States left this frame, kept until the next, as one may be leaving from inside its own Run.
    std::vector<std::unique_ptr<State>> retired_;
    hf::Subscription afterWaitSub_, damageSub_, findSub_, relaxSub_, attackSub_;
    hf::Subscription notHiredDaySub_, notHiredNightSub_, activateSub_, dayHiredSub_, deactivateSub_;
};
