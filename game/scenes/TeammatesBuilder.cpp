
/*
 * Builds the farm's hireable teammates into a scene, with their gate, their hiring window and the
 * hooks into the HUD and the zombies. Build works from the content tables: it lays out way points,
 * fits leaves to the arch found on the level, then makes one inactive object per cast entry and
 * hands them all to the TeamMatesManager. Each teammate is assembled bottom up, so a component
 * exists before the one that points to it, and all of them share one animator controller. A farmer
 * gets collecting gear and any other type gets rifles and hit effects. The level, UI, HUD and
 * zombie manager are looked up in the scene, so they must be built earlier; what is not found is
 * skipped.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ProceduralPose.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/animation/CharacterMotions.h"
#include "game/audio/GameSounds.h"
#include "game/core/PrimitivePart.h"
#include "game/doors/Door.h"
#include "game/doors/DoorLeaf.h"
#include "game/level/FarmLevel.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/SceneLinks.h"
#include "game/scenes/TeammatesBuilder.h"
#include "game/teammates/AnimatorIKTeammate.h"
#include "game/teammates/AttackState.h"
#include "game/teammates/BackToZoneAtDay.h"
#include "game/teammates/Character.h"
#include "game/teammates/CharacterAttackRadius.h"
#include "game/teammates/CharacterCollectRadar.h"
#include "game/teammates/CharacterInventory.h"
#include "game/teammates/CharacterWeaponShotHitPool.h"
#include "game/teammates/CollectVegetables.h"
#include "game/teammates/ExitPoint.h"
#include "game/teammates/Health.h"
#include "game/teammates/IdleShopState.h"
#include "game/teammates/InteractibleTeammate.h"
#include "game/teammates/LeftZoneAtNightState.h"
#include "game/teammates/ReadyToCollect.h"
#include "game/teammates/ReadyToFight.h"
#include "game/teammates/ShopWayPoint.h"
#include "game/teammates/ShotHitSpray.h"
#include "game/teammates/TeamButton.h"
#include "game/teammates/TeamMateMenu.h"
#include "game/teammates/TeamMatesManager.h"
#include "game/teammates/Teammate.h"
#include "game/teammates/WeaponCharacter.h"
#include "game/ui/UIManager.h"
#include "game/ui/WidgetBuilders.h"
#include "game/weapons/SprayBurst.h"
#include "game/zombies/PlayerTrigger.h"
#include "game/zombies/ZombieManager.h"

#include <memory>
#include <string>

namespace TeammatesBuilder {
namespace {

// The figure, the body capsule and the navigation agent all take their size from this and kRadius,
// so they change together. Hat sizes and a few small offsets are in plain metres and do not scale.
constexpr float kHeight = 1.8f;  // m, a teammate's figure
constexpr float kRadius = 0.34f;
// Height of the talk trigger, the collect radar and the attack radius above the teammate's feet.
constexpr float kChest = 1.f;
constexpr int kMenuSortOrder = 40;  // over the HUD, under the game-over window
// The sounds are given by name. The rifle's is looked up at each shot, the others are handed to
// Character and Door as they are.
constexpr const char* kRifleClip = "shot_rifle";
constexpr const char* kOkClip = "coin";
constexpr const char* kFiredClip = "coin_spend";
constexpr const char* kStrollClip = "footstep";
constexpr const char* kDoorOpenClip = "reload";
constexpr const char* kDoorCloseClip = "land";

const hf::Color kRifleWood{0.42f, 0.26f, 0.14f, 1.f};
const hf::Color kRifleSteel{0.2f, 0.21f, 0.23f, 1.f};
const hf::Color kGateWood{0.5f, 0.34f, 0.2f, 1.f};
const hf::Color kBoots{0.18f, 0.13f, 0.1f, 1.f};

// Which way of moving shows, the earlier in this list winning when more are on; each state is
// left for the one whose flag alone holds, so two flags never make the pose flicker.
struct Move {
    // Used as the state name and as the clip name, so the pose table in BuildTeammate has to use
    // the same spelling.
    const char* state;
    const char* flag;
};
// The order is the priority, and the clip lengths in Controller follow it by index. A new entry
// also needs a new length there and the loops that count to 6 changed.
constexpr Move kMoves[] = {{"RifleReady", "rifleReady"}, {"Run", "run"},        {"RifleWalk", "rifleWalk"},
                           {"Walk", "walk"},             {"RifleIdle", "idleRifle"}, {"Idle", "idle"}};

// Builds the conditions for entering kMoves[index]: its own flag on and each earlier flag off. For
// index 2, RifleWalk, that is rifleWalk on with rifleReady and run off. With several flags on,
// just the earliest one's conditions hold. With no flag on, none hold, and the current state
// stays.
std::vector<hf::AnimatorCondition> ConditionsFor(int index) {
    using M = hf::AnimatorConditionMode;
    std::vector<hf::AnimatorCondition> c{{kMoves[index].flag, M::If}};
    for (int i = 0; i < index; ++i) c.push_back({kMoves[i].flag, M::IfNot});
    return c;
}

// Makes the one-layer state machine: a state for each way of moving, transitions between every
// pair of them, and a shot that can be entered from the aiming pose alone. The flags and the
// trigger are registered first, and the transitions refer to them by name.
std::shared_ptr<const hf::AnimatorController> Controller(const TeamMatesData& data) {
    using P = hf::AnimatorParameterType;
    auto c = std::make_shared<hf::AnimatorController>();
    for (const auto& m : kMoves) c->AddParameter(m.flag, P::Bool);
    c->AddParameter("shot", P::Trigger);
    auto& base = c->AddLayer("Base");
    base.defaultState = "Idle";
    // One length for each entry of kMoves, in the same order: RifleReady 1, Run 0.7, RifleWalk and
    // Walk 1.1, RifleIdle and Idle 2.2.
    const float lengths[] = {1.f, 0.7f, 1.1f, 1.1f, 2.2f, 2.2f};
    for (int i = 0; i < 6; ++i) base.AddState({.name = kMoves[i].state, .clip = {.name = kMoves[i].state, .length = lengths[i]}});
    // The shot does not loop, and its clip carries the event at data.shotPoint that
    // AnimatorIKTeammate names, so the bullet's moment is tied to the animation and not to the
    // trigger.
    base.AddState({.name = "Shot",
                   .clip = {.name = "Shot", .length = data.shotLength, .loop = false,
                            .events = {{data.shotPoint, AnimatorIKTeammate::ShotEvent, {}}}}});
    // Links each state to the five others, 30 transitions in all, so a change of flags is one
    // blend away from any pose. The comparison through string_view is by text, where comparing the
    // bare pointers would test addresses.
    for (const auto& from : kMoves)
        for (int i = 0; i < 6; ++i)
            if (std::string_view(from.state) != kMoves[i].state)
                base.AddTransition({.from = from.state, .to = kMoves[i].state, .conditions = ConditionsFor(i), .duration = 0.2f});
    // The trigger leads out of RifleReady only, so a shot needs the rifle raised first. The short
    // blend of 0.05 against 0.2 for moving keeps the shot prompt.
    base.AddTransition({.from = "RifleReady", .to = "Shot", .conditions = {{"shot", hf::AnimatorConditionMode::If}}, .duration = 0.05f});
    // The shot plays out before anything else shows.
    for (int i = 0; i < 6; ++i)
        base.AddTransition({.from = "Shot", .to = kMoves[i].state, .conditions = ConditionsFor(i), .hasExitTime = true, .exitTime = 1.f,
                            .duration = 0.1f});
    return c;
}

// Makes an empty joint. Parts are hung from it at an offset, so turning the joint swings them
// around it, as a leg swings from the hip.
hf::GameObject* Pivot(hf::Scene& scene, hf::Transform& parent, const char* name, glm::vec3 at) {
    auto* o = scene.CreateGameObject(name, &parent);
    o->transform().localPosition = at;
    return o;
}

// Models the rifle along its own +z, so whoever holds it only has to aim that axis. The stock,
// 0.34 long around -0.12, and the barrel, 0.62 long around 0.36, meet at 0.05. The scope's
// cylinder stands upright by default and is laid along the barrel by the 90 degree turn.
hf::GameObject* Rifle(hf::Scene& scene, hf::Transform& parent, const char* name) {
    auto* rifle = scene.CreateGameObject(name, &parent);
    auto& t = rifle->transform();
    MakePrimitivePart(scene, t, "Stock", hf::PrimitiveMesh::Box, {0.f, 0.f, -0.12f}, {0.06f, 0.1f, 0.34f}, kRifleWood);
    MakePrimitivePart(scene, t, "Barrel", hf::PrimitiveMesh::Box, {0.f, 0.03f, 0.36f}, {0.035f, 0.035f, 0.62f}, kRifleSteel);
    MakePrimitivePart(scene, t, "Scope", hf::PrimitiveMesh::Cylinder, {0.f, 0.09f, 0.12f}, {0.04f, 0.1f, 0.04f}, kRifleSteel)
        ->transform()
        .SetLocalEulerAngles({90.f, 0.f, 0.f});
    return rifle;
}

// A farmhand of seven parts, dressed by `look`, the rifle's hand at the end of the right arm.
hf::Transform& Figure(hf::Scene& scene, hf::Transform& root, const TeammateLook& look) {
    const float h = kHeight;
    const float r = kRadius;
    // The name matters: BuildTeammate finds this joint as "Body" to sling the rifle on it. It sits
    // at half height, 0.9 m, the same level as the hips.
    auto* body = Pivot(scene, root, "Body", {0.f, 0.5f * h, 0.f});
    MakePrimitivePart(scene, body->transform(), "Torso", hf::PrimitiveMesh::Capsule, {0.f, 0.19f * h, 0.f}, {1.6f * r, 0.19f * h, r}, look.shirt);
    MakePrimitivePart(scene, body->transform(), "Belt", hf::PrimitiveMesh::Cylinder, {0.f, 0.03f * h, 0.f}, {1.5f * r, 0.02f, 1.05f * r},
                      look.trousers);
    auto* head = Pivot(scene, root, "Head", {0.f, 0.86f * h, 0.f});
    auto& ht = head->transform();
    MakePrimitivePart(scene, ht, "Face", hf::PrimitiveMesh::Sphere, {0.f, 0.07f * h, 0.f}, glm::vec3(0.14f * h), look.skin);
    MakePrimitivePart(scene, ht, "Nose", hf::PrimitiveMesh::Sphere, {0.f, 0.065f * h, 0.07f * h}, glm::vec3(0.03f * h), look.skin);
    // Any other shape name leaves the head bare.
    if (look.hatShape == "straw") {
        MakePrimitivePart(scene, ht, "HatBrim", hf::PrimitiveMesh::Cylinder, {0.f, 0.14f * h + 0.01f, 0.f}, {0.7f, 0.02f, 0.7f}, look.hat);
        MakePrimitivePart(scene, ht, "HatTop", hf::PrimitiveMesh::Cylinder, {0.f, 0.14f * h + 0.09f, 0.f}, {0.36f, 0.08f, 0.36f}, look.hat);
    } else if (look.hatShape == "cap") {
        MakePrimitivePart(scene, ht, "Cap", hf::PrimitiveMesh::Sphere, {0.f, 0.12f * h, -0.005f}, {0.27f, 0.14f, 0.27f}, look.hat);
        MakePrimitivePart(scene, ht, "Peak", hf::PrimitiveMesh::Box, {0.f, 0.12f * h, 0.14f}, {0.2f, 0.02f, 0.12f}, look.hat);
    }
    // Side -1 is left and +1 is right. The leg hangs from the hip at 0.9 m: the boot's centre is
    // 0.846 lower and its half height is 0.054, which brings the sole to 0, the teammate's origin.
    for (auto [name, side] : {std::pair{"LeftLeg", -1.f}, std::pair{"RightLeg", 1.f}}) {
        auto* leg = Pivot(scene, root, name, {side * 0.37f * r, 0.5f * h, 0.f});
        MakePrimitivePart(scene, leg->transform(), "Leg", hf::PrimitiveMesh::Cylinder, {0.f, -0.23f * h, 0.f}, {0.5f * r, 0.23f * h, 0.5f * r},
                          look.trousers);
        MakePrimitivePart(scene, leg->transform(), "Boot", hf::PrimitiveMesh::Box, {0.f, -0.47f * h, 0.04f}, {0.5f * r, 0.06f * h, 0.8f * r}, kBoots);
    }
    // Ends up as the arm built last, so RightArm has to stay second in the list below or the rifle
    // moves to the other hand.
    hf::GameObject* right = nullptr;
    for (auto [name, side] : {std::pair{"LeftArm", -1.f}, std::pair{"RightArm", 1.f}}) {
        auto* arm = Pivot(scene, root, name, {side * 0.97f * r, 0.82f * h, 0.f});
        MakePrimitivePart(scene, arm->transform(), "Sleeve", hf::PrimitiveMesh::Cylinder, {0.f, -0.17f * h, 0.f}, {0.37f * r, 0.17f * h, 0.37f * r},
                          look.shirt);
        MakePrimitivePart(scene, arm->transform(), "Hand", hf::PrimitiveMesh::Sphere, {0.f, -0.35f * h, 0.f}, glm::vec3(0.34f * r), look.skin);
        right = arm;
    }
    // The joint lies at the hand's centre, slightly forward. Turned 90 degrees about x, its +z
    // runs down the arm, away from the shoulder, so a rifle parented here points wherever the arm
    // does.
    auto* hand = Pivot(scene, right->transform(), "WeaponHand", {0.f, -0.35f * h, 0.02f});
    hand->transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
    return hand->transform();
}

// Wraps one hit spray in a template that builds it on demand. The index must be below
// effects.hits.size(), as it is not checked. Spray, lifetime and name are captured by value,
// because the template is kept and run after this function has returned.
hf::Template HitTemplate(const ShotEffectsData& effects, std::size_t i) {
    const ShotEffectsData::Spray spray = effects.hits[i];
    const float lifetime = effects.hitLifetime;
    const std::string name = "TeammateShootHit" + std::to_string(i);
    return {name, [spray, lifetime, name](hf::Scene& scene, hf::Transform* parent) {
                auto* o = scene.CreateGameObject(name, parent);
                // Made inactive, so a fresh instance stays hidden until it is switched on for a
                // hit.
                o->SetActive(false);
                auto* burst = AddSprayBurst(*o, spray);
                auto* element = o->AddComponent<ShotHitSpray>();
                element->bursts.push_back(burst);
                element->lifetime = lifetime;
                // Remembers the parent it was made under, next to the lifetime, both on the
                // component that runs the effect.
                element->home = parent;
                return o;
            }};
}

// Gives the character its own instance of each behaviour state, owned through unique_ptr, so no
// two teammates share a state's running data. States with tuning are filled in through a local
// first, because that pointer is empty after the move. Farmers and fighters get the same full set;
// only the gear added in BuildTeammate differs.
void AddStates(Character& c, const TeamMatesData& data) {
    auto idle = std::make_unique<IdleShopState>();
    idle->waittime = data.waittime;
    idle->stopDistance = data.stopDistance;
    c.idleShopState = std::move(idle);
    c.leftZoneAtNightState = std::make_unique<LeftZoneAtNightState>();
    c.backToZoneAtDay = std::make_unique<BackToZoneAtDay>();
    auto collect = std::make_unique<ReadyToCollect>();
    collect->stoppingDistance = data.collectStoppingDistance;
    c.readyToCollect = std::move(collect);
    auto fight = std::make_unique<ReadyToFight>();
    fight->stoppingDistance = data.fightStoppingDistance;
    c.readyToFight = std::move(fight);
    auto attack = std::make_unique<AttackState>();
    attack->rotationSpeed = data.rotationSpeed;
    c.attackState = std::move(attack);
    c.collectVegetables = std::make_unique<CollectVegetables>();
}

// Assembles one teammate and returns it switched off. The door may be null when the level has no
// arch, and it is passed on to the character as it is. The scene owns every object made here; the
// pointers between components are plain links.
Teammate* BuildTeammate(hf::Scene& scene, hf::Transform& parent, const TeamMateData& mate, const GameContent& content, Door* door,
                        const std::shared_ptr<const hf::AnimatorController>& controller) {
    const TeamMatesData& data = content.teammates;
    auto* o = scene.CreateGameObject(mate.employeeName, &parent);
    auto& t = o->transform();
    t.localPosition = mate.place;
    t.SetLocalEulerAngles({0.f, mate.yaw, 0.f});

    auto* talk = o->AddComponent<PlayerTrigger>();
    talk->center = {0.f, kChest, 0.f};
    // The interactible takes the talk trigger together with both radii; no radius is set on the
    // trigger itself here.
    auto* interactible = o->AddComponent<InteractibleTeammate>();
    interactible->sphereCollider = talk;
    interactible->recuitRadius = data.recuitRadius;
    interactible->firedRadius = data.firedRadius;
    auto* teammate = o->AddComponent<Teammate>();
    teammate->mateData = mate;
    teammate->interactibleTeammate = interactible;

    auto* agent = o->AddComponent<hf::NavMeshAgent>();
    agent->speed = mate.moveSpeed;
    // Comes to 0.39 against the body's 0.34, so paths keep the capsule about 5 cm clear of walls.
    agent->radius = kRadius + 0.05f;
    agent->height = kHeight;
    agent->acceleration = 10.f;
    agent->angularSpeed = 360.f;
    agent->stoppingDistance = 0.2f;

    // The solid capsule sits on a child object, apart from the talk trigger on the root. Its
    // centre at half the height puts its lower end at the feet.
    auto* bodyObject = Pivot(scene, t, "BodyCollider", {0.f, 0.f, 0.f});
    auto* capsule = bodyObject->AddComponent<hf::CapsuleCollider>();
    capsule->center = {0.f, kHeight * 0.5f, 0.f};
    capsule->radius = kRadius;
    capsule->height = kHeight;
    auto* health = o->AddComponent<Health>();
    health->capsuleCollider = capsule;
    health->Init(mate.health);

    // Fully positional. The rifle shot further down plays through this same source.
    auto* voice = o->AddComponent<hf::AudioSource>();
    voice->spatialBlend = 1.f;
    voice->maxDistance = 30.f;

    // Has to run before the rifles are made: they hang from the hand it returns and from the Body
    // joint it creates.
    hf::Transform& hand = Figure(scene, t, mate.look);
    auto* animator = o->AddComponent<hf::Animator>();
    animator->SetController(controller);
    auto* ik = o->AddComponent<AnimatorIKTeammate>();
    ik->interactible = interactible;
    ik->animator = animator;
    ik->lookWieght = data.lookWieght;

    auto* character = o->AddComponent<Character>();
    character->navMeshAgent = agent;
    character->health = health;
    character->anim = animator;
    character->audio = voice;
    character->teammate = teammate;
    // The same three positions from the data are also placed in the scene as ExitPoint objects by
    // Build, so both follow one source.
    character->enterPoint = data.enterPoint;
    character->exitPoint = data.exitPoint;
    character->exitPoint2 = data.exitPoint2;
    character->exitDoor = door;
    character->okClip = kOkClip;
    character->firedClip = kFiredClip;
    character->idlewalkclip = kStrollClip;
    AddStates(*character, data);

    // The general motions go in first, then the clips that exist only in the teammates'
    // controller. The rifle walk and idle reuse the plain ones, while RifleReady and Shot both use
    // the aim, so the arm stays up as the shot begins and ends. The keys must match the clip names
    // in Controller.
    auto* pose = o->AddComponent<hf::ProceduralPose>();
    AddCharacterMotions(*pose);
    for (auto [clip, motion] : {std::pair{"RifleWalk", CharacterMotion::Walk}, std::pair{"RifleIdle", CharacterMotion::Idle},
                                std::pair{"RifleReady", CharacterMotion::Aim}, std::pair{"Shot", CharacterMotion::Aim}})
        pose->motions[clip] = MotionOf(motion);

    // Just the farmer is tested for, so any type added later falls into the armed branch unless it
    // gets its own case.
    if (mate.typeTeammate == TypeTeammate::farmer) {
        auto* radar = Pivot(scene, t, "CollectRadar", {0.f, kChest, 0.f})->AddComponent<CharacterCollectRadar>();
        radar->radius = data.collectRadius;
        character->characterCollectRadar = radar;
        auto* basket = Pivot(scene, t, "Inventory", {0.f, 0.5f, 0.f});
        auto* reach = basket->AddComponent<hf::SphereCollider>();
        // A trigger, so the basket's reach notices things without pushing them or the teammate.
        reach->isTrigger = true;
        reach->radius = data.inventoryRadius;
        character->characterInventory = basket->AddComponent<CharacterInventory>();
    } else {
        auto* range = Pivot(scene, t, "AttackRadius", {0.f, kChest, 0.f})->AddComponent<CharacterAttackRadius>();
        range->radius = data.attackRadius;
        character->characterAttackRadius = range;
        // Falls back to the teammate's root if the joint is not found, which would hang the rifle
        // near the feet. On the joint it sits about 0.4 m above the hips and 0.4 m behind, and the
        // -70 degree turn tips the barrel mostly upwards.
        hf::GameObject* back = o->FindChild("Body");
        auto* slung = Rifle(scene, back ? back->transform() : t, "RifleOnBack");
        slung->transform().localPosition = {0.f, 0.22f * kHeight, -kRadius - 0.06f};
        slung->transform().SetLocalEulerAngles({-70.f, 0.f, 0.f});
        // A second, separate rifle and not the slung one moved. Neither is hidden here;
        // WeaponCharacter gets both.
        auto* held = Rifle(scene, hand, "RifleInHands");
        held->transform().localPosition = {0.f, 0.f, 0.08f};
        auto* weapon = o->AddComponent<WeaponCharacter>();
        weapon->weaponOnBack = slung;
        weapon->weaponOnHand = held;
        weapon->animatorIK = ik;
        character->weaponCharacter = weapon;
        auto* hits = o->AddComponent<CharacterWeaponShotHitPool>();
        hits->poolCount = data.hitPoolCount;
        // One template per spray, pushed in the order of effects.hits, so an index means the same
        // effect in both lists.
        for (std::size_t i = 0; i < content.weapons.effects.hits.size(); ++i) hits->shootHitTemplateList.push_back(HitTemplate(content.weapons.effects, i));
        hits->weaponCharacter = weapon;
        hits->character = character;
        auto* links = o->AddComponent<SceneLinks>();
        // Plays on the weapon's OnShot, not on the animator trigger. The subscription is kept on
        // the teammate itself, beside the voice the callback captures by pointer.
        links->Add(weapon->OnShot.Subscribe([voice, &scene] {
            // A missing sound just makes the shot silent.
            if (auto sound = FindSound(&scene.services(), kRifleClip)) voice->PlayOneShot(std::move(sound));
        }));
    }
    // Every teammate comes into the world on the morning of day 2, or with a loaded game.
    o->SetActive(false);
    return teammate;
}

// Turns the level's teammate arch into a working door and returns it, or null when there is no
// level or no arch, so the level has to be built first. The arch gets the animator and the Door,
// and two leaves of rails and boards are hung from it, sized from the zone in the layout.
Door* BuildGate(hf::Scene& scene, const FarmLayout& layout) {
    auto* level = scene.FindObjectOfType<FarmLevel>(true);
    hf::GameObject* arch = level ? level->teammateDoor.Get() : nullptr;
    if (!arch) return nullptr;
    const ZoneData& z = layout.teammateDoor;
    // The gate runs along the longer side of its zone, and a square one counts as running along z.
    // A zone 0.5 by 4 in x and z gives a span of 4 and a half of 2.
    const bool alongZ = z.size.z >= z.size.x;
    const float span = alongZ ? z.size.z : z.size.x;
    const float half = span * 0.5f;
    auto* animator = arch->AddComponent<hf::Animator>();
    auto controller = std::make_shared<hf::AnimatorController>();
    controller->AddParameter(Door::OpenParameter, hf::AnimatorParameterType::Bool);
    // A single state with no transitions: the open parameter switches no clip. The animator is
    // shared with both leaves below, which carry their own opening angles.
    controller->AddLayer("Base").AddState({.name = "Leaf", .clip = {.name = "Leaf", .length = 1.f}});
    animator->SetController(controller);
    auto* door = arch->AddComponent<Door>();
    door->anim = animator;
    door->audio = arch->AddComponent<hf::AudioSource>();
    door->audio->spatialBlend = 1.f;
    door->audio->maxDistance = 40.f;
    door->openDoor = kDoorOpenClip;
    door->closeDoor = kDoorCloseClip;
    // Two leaves hinged on the posts, swinging out of the farm.
    const float base = -z.center.y;
    const float leafHeight = z.size.y * 0.65f;
    for (float side : {-1.f, 1.f}) {
        // Puts each hinge at one end of the span. The height is minus the zone centre's, which
        // brings the hinge to level 0 when the arch's origin is at that centre.
        const glm::vec3 hingeAt = alongZ ? glm::vec3(0.f, base, side * half) : glm::vec3(side * half, base, 0.f);
        auto* hinge = Pivot(scene, arch->transform(), side < 0.f ? "LeftLeaf" : "RightLeaf", hingeAt);
        // Each leaf stops 0.1 short of the middle. With a half of 2 both are 1.9 wide and a gap of
        // 0.2 remains, so they do not overlap when shut.
        const float w = half - 0.1f;
        // Points from the hinge towards the middle of the gate, hence the reversed sign of side;
        // rails and boards are laid out along it.
        const glm::vec3 along = alongZ ? glm::vec3(0.f, 0.f, -side) : glm::vec3(-side, 0.f, 0.f);
        const glm::vec3 size = alongZ ? glm::vec3(0.1f, 0.16f, w) : glm::vec3(w, 0.16f, 0.1f);
        // A low and a high rail. For a zone 3 high the leaf is 1.95, so they sit at 0.35 and 1.85.
        for (float y : {0.35f, leafHeight - 0.1f})
            MakePrimitivePart(scene, hinge->transform(), "Rail", hf::PrimitiveMesh::Box, along * (w * 0.5f) + glm::vec3(0.f, y, 0.f), size, kGateWood);
        // Upright boards at 15, 50 and 85 percent of the leaf's width. Their centre is raised by
        // 0.1, which keeps their lower ends that far off the ground.
        for (float f : {0.15f, 0.5f, 0.85f})
            MakePrimitivePart(scene, hinge->transform(), "Board", hf::PrimitiveMesh::Box, along * (w * f) + glm::vec3(0.f, leafHeight * 0.5f + 0.1f, 0.f),
                              {0.12f, leafHeight, 0.12f}, kGateWood);
        // The two leaves reach from their hinges in opposite directions, so their angles need
        // opposite signs to swing to the same side. At 100 degrees they open a little past square.
        auto* leaf = hinge->AddComponent<DoorLeaf>();
        leaf->animator = animator;
        // Outward is -x for a gate in the west side.
        leaf->openAngle = alongZ ? -side * 100.f : side * 100.f;
    }
    return door;
}

// Template for one roster button with its portrait. Every instance gets the same id and the same
// place, so whoever makes several must move them apart.
hf::Template RosterButton() {
    return {"TeamButton", [](hf::Scene& scene, hf::Transform* parent) {
                auto* b = scene.CreateGameObject("TeamButton", parent)->AddComponent<hf::Button>();
                b->id = "TeamButton";
                b->color = {0.f, 0.f, 0.f, 0.45f};
                b->Place({0.f, 0.5f}, {40.f, 0.f}, {72.f, 72.f});
                auto* face = scene.CreateGameObject("Face", &b->transform())->AddComponent<hf::Image>();
                face->Place({0.5f, 0.5f}, {0.f, 0.f}, {56.f, 56.f});
                face->sliced = true;
                auto* button = b->gameObject().AddComponent<TeamButton>();
                // The portrait is linked here because the button object is built before any
                // teammate is chosen for it.
                button->faceimage = face;
                return &b->gameObject();
            }};
}

// Text anchored to the centre of its parent, so `at` counts from there: on the card, +y is towards
// the name and -y towards the buttons.
hf::Text* Label(hf::Scene& scene, hf::Transform& parent, const std::string& id, const std::string& text, glm::vec2 at, glm::vec2 size,
                float font) {
    auto* t = Widgets::MakeText(scene, parent, id, text, {0.5f, 0.5f}, at, size, font);
    t->id = id;
    return t;
}

// An empty panel stretched over its parent. Children anchored to its centre keep the parent's
// coordinates, so a whole footer can be switched on or off as one object without shifting
// anything.
hf::GameObject* Group(hf::Scene& scene, hf::Transform& parent, const std::string& name) {
    auto* p = scene.CreateGameObject(name, &parent)->AddComponent<hf::Panel>();
    p->Stretch();
    return &p->gameObject();
}

// Builds the hiring window and links its parts to TeamMateMenu. The component sits on the holder,
// which stays active, while all that is visible hangs under the shade, so hiding the shade closes
// the window without switching the menu's logic off.
void BuildMenu(hf::Scene& scene) {
    auto* holder = scene.CreateGameObject("TeamMateMenu");
    holder->AddComponent<hf::Canvas>()->sortOrder = kMenuSortOrder;
    auto* menu = holder->AddComponent<TeamMateMenu>();
    auto* shade = Widgets::MakePanel(scene, holder->transform(), "TeamMateMenu.teamateMenu", {0.f, 0.f, 0.f, 0.5f});
    shade->id = "TeamMateMenu.teamateMenu";
    // Covers everything behind the card, so that clicks beside it do not reach the HUD while the
    // window is open.
    shade->blocksPointer = true;
    menu->teamateMenu = &shade->gameObject();
    auto* card = scene.CreateGameObject("Card", &shade->transform())->AddComponent<hf::Panel>();
    card->Place({0.5f, 0.5f}, {0.f, 0.f}, {660.f, 500.f});
    card->color = {0.14f, 0.12f, 0.1f, 0.97f};
    auto& c = card->transform();

    auto* face = scene.CreateGameObject("TeamMateMenu.mateImage", &c)->AddComponent<hf::Image>();
    face->id = "TeamMateMenu.mateImage";
    face->Place({0.5f, 0.5f}, {-200.f, 120.f}, {160.f, 160.f});
    face->sliced = true;
    menu->mateImage = face;
    menu->nameText = Label(scene, c, "TeamMateMenu.nameText", "", {90.f, 190.f}, {400.f, 56.f}, 44.f);
    menu->typeMate = Label(scene, c, "TeamMateMenu.typeMate", "", {90.f, 145.f}, {400.f, 34.f}, 26.f);
    menu->typeMate->color = {0.75f, 0.85f, 1.f, 1.f};
    menu->ratingText = Label(scene, c, "TeamMateMenu.ratingText", "", {90.f, 112.f}, {400.f, 30.f}, 26.f);
    menu->ratingText->color = {1.f, 0.85f, 0.3f, 1.f};
    Label(scene, c, "PriceCaption", "Price", {20.f, 70.f}, {140.f, 34.f}, 24.f);
    menu->priceText = Label(scene, c, "TeamMateMenu.priceText", "", {150.f, 70.f}, {140.f, 34.f}, 30.f);
    menu->priceText->color = {1.f, 0.85f, 0.3f, 1.f};
    Label(scene, c, "SalaryCaption", "Wage a day", {20.f, 34.f}, {160.f, 34.f}, 24.f);
    menu->salaryText = Label(scene, c, "TeamMateMenu.salaryText", "", {150.f, 34.f}, {140.f, 34.f}, 30.f);
    menu->salaryText->color = {1.f, 0.6f, 0.4f, 1.f};
    menu->descriptionText = Label(scene, c, "TeamMateMenu.descriptionText", "", {0.f, -14.f}, {600.f, 34.f}, 22.f);
    menu->descriptionWeaponText = Label(scene, c, "TeamMateMenu.descriptionWeaponText", "", {0.f, -46.f}, {600.f, 30.f}, 22.f);
    menu->descriptionWeaponText->color = {0.8f, 0.8f, 0.75f, 1.f};

    // The three footers share the same strip at -130 and would overlap if shown together. All are
    // left on here, and the menu holds a pointer to each so that it can pick one.
    auto* recuit = Group(scene, c, "TeamMateMenu.footerRecuit");
    menu->footerRecuit = recuit;
    menu->recuitButton = Widgets::MakeButton(scene, recuit->transform(), "TeamMateMenu.recuitButton", "Hire", {0.5f, 0.5f}, {-140.f, -130.f},
                                             {250.f, 70.f});
    auto* ad = Widgets::MakeButton(scene, recuit->transform(), "TeamMateMenu.getforAdsButton", "Hire for an ad", {0.5f, 0.5f}, {140.f, -130.f},
                                   {250.f, 70.f});
    ad->color = {0.3f, 0.36f, 0.55f, 1.f};
    menu->getforAdsButton = ad;
    auto* fired = Group(scene, c, "TeamMateMenu.footerFired");
    menu->footerFired = fired;
    auto* fire = Widgets::MakeButton(scene, fired->transform(), "TeamMateMenu.fireButton", "Dismiss", {0.5f, 0.5f}, {0.f, -130.f}, {300.f, 70.f});
    fire->color = {0.55f, 0.22f, 0.18f, 1.f};
    menu->fireButton = fire;
    auto* block = Group(scene, c, "TeamMateMenu.footerBlock");
    // The panel is there for certain, since Group creates the object with it.
    block->GetComponent<hf::Panel>()->color = {0.f, 0.f, 0.f, 0.3f};
    menu->footerBlock = block;
    menu->statusDayUnBlock = Label(scene, block->transform(), "TeamMateMenu.statusDayUnBlock", "", {0.f, -130.f}, {600.f, 50.f}, 32.f);

    auto* notice = Label(scene, c, "TeamMateMenu.isNotEnoughMoney", "Not enough money", {0.f, -200.f}, {600.f, 40.f}, 28.f);
    notice->color = {1.f, 0.35f, 0.3f, 1.f};
    // Starts hidden, unlike the other texts of the card.
    notice->gameObject().SetActive(false);
    menu->isNotEnoughMoney = &notice->gameObject();
    auto* close = Widgets::MakeButton(scene, c, "TeamMateMenu.closeButton", "X", {1.f, 1.f}, {-36.f, -36.f}, {56.f, 56.f});
    close->color = {0.5f, 0.2f, 0.16f, 1.f};
    menu->closeButton = close;
    // Closed from the start; activating the shade brings up the whole card.
    shade->gameObject().SetActive(false);
}

}  // namespace

// Entry point, run once per scene after the level, the zombies, the UI manager and the HUD. The
// gate comes before the cast because each teammate is given its door, and the manager before both
// UI steps that fill it.
void Build(hf::Scene& scene, const GameContent& content) {
    const TeamMatesData& data = content.teammates;
    auto* root = scene.CreateGameObject("Teammates");
    auto& rt = root->transform();
    for (std::size_t i = 0; i < data.shopWayPoints.size(); ++i)
        Pivot(scene, rt, ("ShopWayPoint" + std::to_string(i)).c_str(), data.shopWayPoints[i])->AddComponent<ShopWayPoint>();
    for (auto [name, at] : {std::pair{"EnterPoint", data.enterPoint}, std::pair{"ExitPoint", data.exitPoint}, std::pair{"ExitPoint2", data.exitPoint2}})
        Pivot(scene, rt, name, at)->AddComponent<ExitPoint>();
    Door* door = BuildGate(scene, content.farm);

    auto* manager = scene.CreateGameObject("TeamMatesManager")->AddComponent<TeamMatesManager>();
    manager->startHiredPos = data.startHiredPos;
    manager->teamButton = RosterButton();
    // Built once and shared by the whole cast as a const object, so a change to it changes every
    // teammate.
    const auto controller = Controller(data);
    // The team list keeps the order of data.cast, and its members are all still inactive at this
    // point.
    for (const auto& mate : data.cast) manager->team.emplace_back(BuildTeammate(scene, rt, mate, content, door, controller));

    BuildMenu(scene);
    auto* links = root->AddComponent<SceneLinks>();
    // Lets the zombies ask about a bodyguard without keeping a pointer to the manager: it is
    // looked up at each call, and the answer is false when none exists.
    if (auto* zombies = scene.FindObjectOfType<ZombieManager>(true))
        zombies->hasBodyGuard = [] { return TeamMatesManager::Exists() && TeamMatesManager::Instance()->IsHasBodyGuard(); };
    auto* ui = scene.FindObjectOfType<UIManager>(true);
    auto* hudObject = scene.Find("HUD", true);
    // Without a UI manager or HUD the team, gate and window still stand, but there is no talk
    // button, no roster strip and no link for the prompt.
    if (!ui || !hudObject) return;
    auto& hud = hudObject->transform();
    auto* talk = Widgets::MakeButton(scene, hud, "UIManager.interactTeamateButton", "Talk", {1.f, 0.f}, {-150.f, 390.f}, {220.f, 80.f});
    talk->color = {0.25f, 0.4f, 0.6f, 1.f};
    talk->gameObject().SetActive(false);
    ui->interactTeamateButton = talk;
    auto* strip = scene.CreateGameObject("TeamHook", &hud)->AddComponent<hf::Panel>();
    strip->Place({0.f, 1.f}, {200.f, -290.f}, {360.f, 80.f});  // under the quest panel
    // Fully transparent: the strip only serves as a parent and a position for the roster buttons.
    strip->color = {0.f, 0.f, 0.f, 0.f};
    strip->id = "TeamHook";
    manager->teamHook = &strip->gameObject();
    // The event is static and shared by all teammates, so one subscription covers the whole cast.
    // It is stored on the Teammates root, because the callback holds a plain pointer to this
    // scene's UI manager while the event itself belongs to no scene.
    links->Add(Teammate::onReadyInteract.Subscribe([ui](Teammate* t, bool show) { ui->ReadyToInteractWithTeammate(t, show); }));
}

}  // namespace TeammatesBuilder
