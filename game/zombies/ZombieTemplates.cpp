/*
 * Turns the data of each zombie kind into a template that builds the zombie out of primitive
 * shapes and wires up its components. Register hands Make's result to the resources under the
 * kind's path; Make builds one animator controller, and the function it returns runs BuildZombie,
 * which calls BuildBody once per alternative body. BuildFigure uses the same BuildBody for a lone
 * body without behaviours. Size is multiplied into the parts and no root is scaled. Components are
 * joined by plain pointers as they are made, so a component has to be added before the line that
 * looks it up or refers to it.
 */
#include "game/zombies/ZombieTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ProceduralPose.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/animation/CharacterMotions.h"
#include "game/zombies/AngryBehaiviour.h"
#include "game/zombies/AnimatorOverrider.h"
#include "game/zombies/AttackBehaviour.h"
#include "game/zombies/BossAnimationEvents.h"
#include "game/zombies/BossDie.h"
#include "game/zombies/ColliderCrawl.h"
#include "game/zombies/DieEffect.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyAnimation.h"
#include "game/zombies/EnemyAttack.h"
#include "game/zombies/EnemyAttackTrigger.h"
#include "game/zombies/EnemyHead.h"
#include "game/zombies/EnemyHealth.h"
#include "game/zombies/EnemyHealthSlider.h"
#include "game/zombies/EnemyLayers.h"
#include "game/zombies/EnemyModel.h"
#include "game/zombies/EnemyOutLine.h"
#include "game/zombies/EnemySounds.h"
#include "game/zombies/FindPlayerBehaviour.h"
#include "game/zombies/FireFXDamage.h"
#include "game/zombies/NavAgent.h"
#include "game/zombies/DustPuff.h"
#include "game/zombies/PatrolBehaviour.h"
#include "game/zombies/PlayerTrigger.h"
#include "game/zombies/StepEffect.h"
#include "game/zombies/ZombieContent.h"
#include "game/zombies/ZombieModel.h"

#include <algorithm>
#include <vector>

namespace {

// A zombie of scale 1, in metres.
constexpr float kHip = 0.95f;
constexpr float kTorso = 0.62f;
constexpr float kHead = 0.27f;
constexpr float kArm = 0.64f;
// The legs start 0.02 below the hip height, so at scale 1 they run from 0.93 down to 0.01, just
// clear of the ground.
constexpr float kLeg = 0.92f;
constexpr float kHeight = 1.8f;
constexpr float kChest = 1.f;          // height of the sense spheres' centres
constexpr float kReachForward = -70.f;  // degrees: upright zombies hold their arms out in front
constexpr float kMaxAgentRadius = 0.95f;  // m, what the crowd takes

const hf::Color kBarBack{0.08f, 0.08f, 0.08f, 0.85f};
const hf::Color kBarFill{0.8f, 0.1f, 0.08f, 1.f};
const hf::Color kFlame{1.f, 0.45f, 0.08f, 0.9f};
const hf::Color kDust{0.55f, 0.48f, 0.38f, 0.6f};

// Gathers the renderers of one body as Shape makes them, so that BuildBody can give the outline
// the whole list. Something made with Node alone is a joint: it draws nothing and is not listed.
struct Parts {
    hf::Scene& scene;
    std::vector<hf::MeshRenderer*> renderers;

    hf::GameObject* Node(const char* name, hf::Transform* parent, glm::vec3 position) {
        auto* o = scene.CreateGameObject(name, parent);
        o->transform().localPosition = position;
        return o;
    }
    // `size` is the wanted size in metres, so it is divided by the mesh's own size to get the
    // scale: a mesh 2 high that should measure 0.08 gets 0.04. The scale goes on the shape's own
    // object and not on its joint, which keeps the joint's other children from being stretched.
    hf::MeshRenderer* Shape(const char* name, hf::Transform* parent, hf::PrimitiveMesh mesh, glm::vec3 position, glm::vec3 size,
                            hf::Color color) {
        auto* o = Node(name, parent, position);
        o->transform().localScale = size / hf::PrimitiveSize(mesh);
        auto* r = o->AddComponent<hf::MeshRenderer>();
        r->mesh = mesh;
        r->color = color;
        renderers.emplace_back(r);
        return r;
    }
};

// The host stays unscaled and carries the DustPuff, while the flattened sphere is a child that the
// component is pointed at. The height is 0.35 of the width, so a size of 1.2 gives 1.2 by 0.42 by
// 1.2. Callers fetch the DustPuff from the returned host.
hf::GameObject* Puff(hf::Scene& scene, const char* name, hf::Transform* parent, glm::vec3 position, float size) {
    auto* host = scene.CreateGameObject(name, parent);
    host->transform().localPosition = position;
    auto* puff = scene.CreateGameObject("Puff", &host->transform());
    puff->transform().localScale = glm::vec3(size, size * 0.35f, size);
    auto* r = puff->AddComponent<hf::MeshRenderer>();
    r->mesh = hf::PrimitiveMesh::Sphere;
    r->color = kDust;
    r->castShadows = false;
    auto* burst = host->AddComponent<DustPuff>();
    burst->puff = puff;
    return host;
}

// One body: a seven-part rig posed by its own Animator, dressed per `body`, with its head collider.
hf::GameObject* BuildBody(hf::Scene& scene, hf::Transform* parent, const char* name, const ZombieKind& kind,
                          const ZombieBodyLook& body, std::shared_ptr<const hf::AnimatorController> controller,
                          const std::vector<hf::AnimationClip>& deathClips, bool hittable) {
    const ZombieLook& look = kind.look;
    const float s = look.scale;
    const float b = look.bulk;
    Parts parts{scene, {}};
    auto* root = scene.CreateGameObject(name, parent);
    auto* rt = &root->transform();

    // Torso, head and arms hang from this joint, so the hunch tips them together. The legs hang
    // from the root instead and stay upright however far the body leans.
    auto* hips = parts.Node("Body", rt, {0.f, kHip * s, 0.f});
    hips->transform().SetLocalEulerAngles({look.hunch, 0.f, 0.f});
    auto* ht = &hips->transform();
    parts.Shape("Torso", ht, hf::PrimitiveMesh::Box, {0.f, kTorso * 0.5f * s, 0.f}, {0.42f * s * b, kTorso * s, 0.24f * s * b}, body.shirt);

    auto* head = parts.Node("Head", ht, {0.f, (kTorso + 0.02f) * s, 0.f});
    auto* hd = &head->transform();
    const float h = kHead * s;
    // The skull is also what head shots hit.
    auto* skull = parts.Shape("Skull", hd, hf::PrimitiveMesh::Box, {0.f, h * 0.5f, 0.02f * s}, {h, h, h}, look.skin);
    // The centre of this slab lies exactly on the front face of the skull, half the head's depth
    // before the skull's centre, so half of its thickness shows and the rest is sunk in.
    parts.Shape("Eyes", hd, hf::PrimitiveMesh::Box, {0.f, h * 0.6f, 0.02f * s + h * 0.5f}, {h * 0.7f, 0.035f * s, 0.02f * s}, look.eyes);
    // At scale 1 the hat's centre is at 0.28 and its height 0.08, so its lower edge is at about
    // 0.24, below the skull's top at 0.27, and no gap shows between them.
    if (body.hat) parts.Shape("Hat", hd, hf::PrimitiveMesh::Cylinder, {0.f, h * 1.05f, 0.02f * s}, {h * 1.2f, 0.08f * s, h * 1.2f}, body.hatColor);
    // Figures pass false here and so get no head collider, tag or layer.
    if (hittable) {
        auto& o = skull->gameObject();
        o.tag = "EnemyHead";
        o.layer = EnemyLayers::Head;
        o.AddComponent<hf::SphereCollider>()->radius = 0.62f;  // of the unit skull: a little past its faces
        o.AddComponent<EnemyHead>();
    }

    const float reach = look.crawls ? 0.f : kReachForward;
    for (float side : {-1.f, 1.f}) {
        // `side` mirrors the offset and the tilt. 0.21 is half the torso's width before bulk: at
        // scale 1 and bulk 1 the joint is 0.28 from the middle and the arm's inner face 0.22, just
        // outside the torso's 0.21.
        auto* arm = parts.Node(side < 0.f ? "LeftArm" : "RightArm", ht, {side * (0.21f * b + 0.07f) * s, (kTorso - 0.06f) * s, 0.f});
        arm->transform().SetLocalEulerAngles({reach, 0.f, side * 6.f});
        parts.Shape("Limb", &arm->transform(), hf::PrimitiveMesh::Box, {0.f, -kArm * 0.5f * s, 0.f}, {0.12f * s * b, kArm * s, 0.12f * s * b},
                    look.skin);
        auto* leg = parts.Node(side < 0.f ? "LeftLeg" : "RightLeg", rt, {side * 0.11f * s * b, (kHip - 0.02f) * s, 0.f});
        parts.Shape("Limb", &leg->transform(), hf::PrimitiveMesh::Box, {0.f, -kLeg * 0.5f * s, 0.f}, {0.16f * s * b, kLeg * s, 0.17f * s * b},
                    body.trousers);
    }

    // Each alternative body has an Animator of its own, but all of them share the one controller,
    // which is const and holds no state of a single zombie.
    auto* animator = root->AddComponent<hf::Animator>();
    animator->SetController(std::move(controller));
    auto* pose = root->AddComponent<hf::ProceduralPose>();
    pose->lyingHeight = 0.22f * s;
    AddCharacterMotions(*pose);
    // Set after AddCharacterMotions so that a crawler's entries win over any it put under the same
    // names. The other clips keep their motions.
    if (look.crawls)
        for (const char* clip : {"Idle", "Walk", "Run"}) pose->motions[clip] = MotionOf(CharacterMotion::Crawl);
    // The death clips carry names from the data, so each name needs its own entry, or the clip
    // played at death would have no motion under its name. A figure passes an empty list and adds
    // none.
    for (const auto& clip : deathClips) pose->motions[clip.name] = MotionOf(CharacterMotion::Death);
    pose->motions["Attack"] = MotionOf(CharacterMotion::Bite);
    auto* outline = root->AddComponent<ModelOutline>();
    // Moved only now that the body is complete: a shape made after this line would be left out of
    // the outline.
    outline->renderers = std::move(parts.renderers);
    if (kind.boss) root->AddComponent<BossAnimationEvents>();
    return root;
}

// Assembles a whole zombie and returns its root. Lengths of the body are multiplied by the scale
// `s` and its widths by the bulk `b` as well, while the sensing and attack distances are taken
// from the data as they are. The parts made directly here belong to the zombie and not to one
// body, so they outlive the choice ZombieModel makes.
hf::GameObject* BuildZombie(hf::Scene& scene, hf::Transform* parent, const ZombieKind& kind, const PatrolData& patrol,
                            const std::vector<hf::AnimationClip>& deathClips,
                            const std::shared_ptr<const hf::AnimatorController>& controller) {
    const ZombieLook& look = kind.look;
    const float s = look.scale;
    const float b = look.bulk;
    auto* o = scene.CreateGameObject(kind.templateName, parent);
    auto* t = &o->transform();

    // The body model comes first: the parts below look for the one it shows when they wake.
    auto* model = o->AddComponent<ZombieModel>();
    auto* enemyModel = o->AddComponent<EnemyModel>();
    enemyModel->enemyData = kind.data;
    enemyModel->kind = kind.name;
    o->AddComponent<Enemy>();
    auto* health = o->AddComponent<EnemyHealth>();
    auto* agent = o->AddComponent<hf::NavMeshAgent>();
    agent->speed = kind.data.runSpeed;
    // A big zombie is held to the limit: scale 2 with bulk 1.5 gives 0.9 and stays, scale 2.5 with
    // the same bulk would give 1.125 and is cut to 0.95.
    agent->radius = std::min(kMaxAgentRadius, 0.3f * s * b);
    agent->height = kHeight * s;
    agent->acceleration = 10.f;
    agent->angularSpeed = 300.f;
    // Taken from AttackBehaviour so that the agent's halting distance and the behaviour's constant
    // cannot drift apart.
    agent->stoppingDistance = AttackBehaviour::StoppingDistance;
    o->AddComponent<NavAgent>();
    o->AddComponent<FindPlayerBehaviour>();
    auto* patrolling = o->AddComponent<PatrolBehaviour>();
    patrolling->idleTimeRange = patrol.idleTimeRange;
    patrolling->moveAttempts = patrol.moveAttempts;
    patrolling->patrolRadius = patrol.patrolRadius;
    patrolling->minDistanceRatio = patrol.minDistanceRatio;
    o->AddComponent<AttackBehaviour>();
    o->AddComponent<AngryBehaiviour>();
    // The wide sphere sits on the root; the narrow one for attacks is a second PlayerTrigger on a
    // child of its own, next to the EnemyAttackTrigger, so each object holds just one.
    auto* sense = o->AddComponent<PlayerTrigger>();
    sense->center = {0.f, kChest, 0.f};
    sense->radius = kind.data.findTargetDistance;
    auto* attack = o->AddComponent<EnemyAttack>();
    o->AddComponent<EnemyAnimation>();
    o->AddComponent<AnimatorOverrider>()->deathClips = deathClips;
    auto* voice = o->AddComponent<hf::AudioSource>();
    voice->spatialBlend = 1.f;
    voice->maxDistance = 35.f;
    auto* sounds = o->AddComponent<EnemySounds>();
    sounds->audioSource = voice;
    // The sounds hang on hooks of two components: four on Enemy and the bite on EnemyAttack. Both
    // have to exist by now. Starting to run plays the idle sound, and the swing and the bite that
    // lands have separate ones.
    auto* enemy = o->GetComponent<Enemy>();
    sounds->Hook(enemy->takeDamageHook, &EnemySounds::PlayDamage);
    sounds->Hook(enemy->deathHook, &EnemySounds::PlayDeath);
    sounds->Hook(enemy->runHook, &EnemySounds::PlayIdle);
    sounds->Hook(enemy->attackHook, &EnemySounds::PlayAttack);
    sounds->Hook(attack->biteHook, &EnemySounds::PlayHit);

    // Every alternative is built in full, as "Model0", "Model1" and so on, and ZombieModel keeps
    // one when it wakes and destroys the others. With no bodies in the look it picks nothing and
    // Worn() returns null.
    for (std::size_t i = 0; i < look.bodies.size(); ++i) {
        const std::string name = "Model" + std::to_string(i);
        model->zombieModels.emplace_back(BuildBody(scene, t, name.c_str(), kind, look.bodies[i], controller, deathClips, true));
    }

    auto* bodyCollider = scene.CreateGameObject("BodyCollider", t);
    bodyCollider->tag = "Enemy";
    bodyCollider->layer = EnemyLayers::Body;
    bodyCollider->AddComponent<EnemyOutLine>();
    // A crawler gets two capsules, of which only the lying one starts enabled; ColliderCrawl holds
    // both. The health component is given the lying one, so it has a capsule in either branch.
    if (look.crawls) {
        auto* lying = bodyCollider->AddComponent<hf::CapsuleCollider>();
        lying->direction = 2;
        lying->center = {0.f, 0.25f * s, 0.35f * s};
        lying->radius = 0.26f * s * b;
        lying->height = 1.5f * s;
        auto* upright = bodyCollider->AddComponent<hf::CapsuleCollider>();
        upright->center = {0.f, 0.6f * s, 0.f};
        upright->radius = 0.3f * s * b;
        upright->height = 1.2f * s;
        upright->SetEnabled(false);
        auto* crawl = o->AddComponent<ColliderCrawl>();
        crawl->capsuleH = lying;
        crawl->capsuleV = upright;
        health->capsuleCollider = lying;
    } else {
        auto* capsule = bodyCollider->AddComponent<hf::CapsuleCollider>();
        // Centred at half the height, the capsule stands on the ground: at scale 1 its centre is
        // at 0.9 and it reaches from 0 to 1.8.
        capsule->center = {0.f, kHeight * 0.5f * s, 0.f};
        capsule->radius = 0.26f * s * b;
        capsule->height = kHeight * s;
        health->capsuleCollider = capsule;
    }

    auto* reach = scene.CreateGameObject("AttackTrigger", t);
    auto* attackSphere = reach->AddComponent<PlayerTrigger>();
    attackSphere->center = {0.f, kChest, 0.f};
    attackSphere->radius = kind.data.attackDistance;
    reach->AddComponent<EnemyAttackTrigger>();

    // The bar stands over the head; it turns to the camera each frame.
    const float top = (look.crawls ? 0.75f : kHeight) * s + 0.3f;
    // Small zombies keep a readable bar: scale 0.5 still gives 0.7, while scale 2 gives 1.4.
    const float width = 0.7f * std::max(1.f, s);
    auto* bar = scene.CreateGameObject("HealthBar", t);
    bar->transform().localPosition = {0.f, top, 0.f};
    auto* back = scene.CreateGameObject("Back", &bar->transform());
    // 0.04 larger than the fill both ways, which leaves a dark rim of 0.02 on each side when the
    // bar is full.
    back->transform().localScale = {width + 0.04f, 0.11f, 0.02f};
    auto* backLook = back->AddComponent<hf::MeshRenderer>();
    backLook->color = kBarBack;
    backLook->castShadows = false;
    backLook->unlit = true;
    auto* fill = scene.CreateGameObject("Fill", &bar->transform());
    // Shifted along z so that the faces of the two slabs do not coincide and flicker against each
    // other.
    fill->transform().localPosition = {0.f, 0.f, -0.015f};
    fill->transform().localScale = {width, 0.07f, 0.02f};
    auto* fillLook = fill->AddComponent<hf::MeshRenderer>();
    fillLook->color = kBarFill;
    fillLook->castShadows = false;
    fillLook->unlit = true;
    // overHead is counted from the centre of the skull and not from the ground. At scale 1 that
    // centre is at 0.95 + 0.62 + 0.02 + 0.135 = 1.725, and the bar at 2.1, which leaves 0.375.
    auto* slider = o->AddComponent<EnemyHealthSlider>();
    slider->slider = bar;
    slider->fill = fill;
    slider->width = width;
    // As high over the head as over an upright body's top at rest.
    slider->overHead = kHeight * s + 0.3f - (kHip + kTorso + 0.02f + 0.5f * kHead) * s;

    auto* fire = scene.CreateGameObject("Fire", t);
    fire->transform().localPosition = {0.f, 0.9f * s, 0.05f};
    fire->transform().localScale = glm::vec3(0.45f * b, 0.9f, 0.45f * b) * s;
    auto* flame = fire->AddComponent<hf::MeshRenderer>();
    flame->mesh = hf::PrimitiveMesh::Cone;
    flame->color = kFlame;
    flame->castShadows = false;
    // The flames start switched off, and FireFXDamage holds the object to show.
    fire->SetActive(false);
    o->AddComponent<FireFXDamage>()->fire = fire;

    if (kind.boss) {
        o->AddComponent<BossDie>();
        // One source serves both the steps and the fall. It carries to 60 where the voice stops at
        // 35, so a boss is heard coming from further off.
        auto* thuds = scene.CreateGameObject("StepAudio", t);
        auto* stepAudio = thuds->AddComponent<hf::AudioSource>();
        stepAudio->spatialBlend = 1.f;
        stepAudio->maxDistance = 60.f;
        auto* steps = o->AddComponent<StepEffect>();
        steps->stepAudio = stepAudio;
        steps->leftStep = Puff(scene, "LeftStepDust", t, {-0.12f * s, 0.05f, 0.f}, 0.5f * s)->GetComponent<DustPuff>();
        steps->rightstep = Puff(scene, "RightStepDust", t, {0.12f * s, 0.05f, 0.f}, 0.5f * s)->GetComponent<DustPuff>();
        auto* fall = o->AddComponent<DieEffect>();
        fall->stepAudio = stepAudio;
        // The face looks along +z, so negative z is behind the boss. The second cloud lies twice
        // as far back as the first and is half as large again, 1.8 against 1.2.
        fall->die1Step = Puff(scene, "FallDust", t, {0.f, 0.1f, -0.6f * s}, 1.2f * s)->GetComponent<DustPuff>();
        fall->die2step = Puff(scene, "LandDust", t, {0.f, 0.1f, -1.2f * s}, 1.8f * s)->GetComponent<DustPuff>();
    }
    return o;
}

// A transition with a single condition, that `parameter` is set. It is returned by value, so a
// caller can still add an exit time before handing it to the layer.
hf::AnimatorTransition On(const char* from, const char* to, const char* parameter, float fade) {
    return {.from = from, .to = to, .conditions = {{parameter, hf::AnimatorConditionMode::If}}, .duration = fade};
}

}  // namespace

namespace ZombieTemplates {

std::string PathOf(const ZombieKind& kind) { return "zombies/" + kind.templateName; }

std::shared_ptr<const hf::AnimatorController> Controller(const hf::AnimationClip& death, bool boss) {
    using P = hf::AnimatorParameterType;
    auto c = std::make_shared<hf::AnimatorController>();
    for (const char* name : {"Biting", "Run", "Walk", "Idle"}) c->AddParameter(name, P::Bool);
    for (const char* name : {"Attack", "Damage", "Die"}) c->AddParameter(name, P::Trigger);
    auto& base = c->AddLayer("Base");
    // Only a boss's clips carry footfall events, matching BuildBody, which adds
    // BossAnimationEvents to bosses alone. A boss also strides more slowly, 1.6 against 1.2 for a
    // walk.
    auto stride = [boss](const char* name, float length) {
        hf::AnimationClip clip{.name = name, .length = length};
        if (boss) clip.events = {{0.f, "StepLeft", {}}, {0.5f, "StepRight", {}}};
        return clip;
    };
    base.AddState({.name = "Idle", .clip = {.name = "Idle", .length = 2.2f}});
    base.AddState({.name = "Walk", .clip = stride("Walk", boss ? 1.6f : 1.2f)});
    base.AddState({.name = "Run", .clip = stride("Run", boss ? 1.0f : 0.75f)});
    base.AddState({.name = "Eat", .clip = {.name = "Eat", .length = 1.6f}});
    // This clip and Hit do not loop, so they come to an end at which the transitions back to
    // moving can fire.
    base.AddState({.name = "Attack", .clip = {.name = "Attack", .length = 0.9f, .loop = false}});
    base.AddState({.name = "Hit", .clip = {.name = "Hit", .length = 0.45f, .loop = false}});
    base.AddState({.name = "Die", .clip = death});
    // This transition and the next two name no source state and so apply from any state. Attack
    // and Hit may also enter themselves, so a second blow during a flinch starts the flinch again.
    base.AddTransition({.to = "Die", .conditions = {{"Die", hf::AnimatorConditionMode::If}}, .duration = 0.1f});
    base.AddTransition({.to = "Attack", .conditions = {{"Attack", hf::AnimatorConditionMode::If}}, .duration = 0.1f,
                        .canTransitionToSelf = true});
    base.AddTransition({.to = "Hit", .conditions = {{"Damage", hf::AnimatorConditionMode::If}}, .duration = 0.05f,
                        .canTransitionToSelf = true});
    // Each way of moving has its boolean; the eating state is "Biting"'s.
    const char* moves[] = {"Idle", "Walk", "Run", "Eat"};
    // Runs parallel to `moves`: entry i is the boolean that leads into state i, so both lists must
    // keep the same order. The loop below links each state to the other three, twelve transitions
    // in all, comparing the names as text because equal literals need not share an address.
    const char* flags[] = {"Idle", "Walk", "Run", "Biting"};
    for (const char* from : moves)
        for (int i = 0; i < 4; ++i)
            if (std::string_view(from) != moves[i]) base.AddTransition(On(from, moves[i], flags[i], 0.2f));
    // Back to whatever it was doing once a swing or a flinch has played out.
    for (const char* from : {"Attack", "Hit"})
        for (int i = 0; i < 4; ++i) {
            auto t = On(from, moves[i], flags[i], 0.15f);
            // The clip must have played to its end and the boolean must be set as well. While none
            // of the four is set, none of these transitions leaves the state.
            t.hasExitTime = true;
            t.exitTime = 1.f;
            base.AddTransition(t);
        }
    return c;
}

hf::GameObject* BuildFigure(hf::Scene& scene, hf::Transform* parent, const ZombieKind& kind,
                            std::shared_ptr<const hf::AnimatorController> controller) {
    // A figure is scenery: nothing shoots at it, and it marks no footfalls.
    ZombieKind still = kind;
    // Changed on a copy, since the caller's kind is const; it keeps BuildBody from adding
    // BossAnimationEvents. The look needs at least one body, because front() of an empty vector is
    // undefined.
    still.boss = false;
    return BuildBody(scene, parent, kind.templateName.c_str(), still, kind.look.bodies.front(), std::move(controller), {}, false);
}

hf::Template Make(const ZombieKind& kind, const ZombiesData& data) {
    // The chosen list must not be empty: its first clip becomes the controller's "Die" state. The
    // whole list also goes to the AnimatorOverrider and to the motions of every body.
    const auto& clips = kind.boss ? data.bossDeathClips : data.deathClips;
    auto controller = Controller(clips.front(), kind.boss);
    // Everything is captured by value because the template can be called long after `data` is
    // gone; `clips` is a reference, but capturing it copies the list. The controller pointer is
    // copied too, so all zombies of this template share one controller.
    return {kind.templateName, [kind, patrol = data.patrol, clips, controller](hf::Scene& scene, hf::Transform* parent) {
                return BuildZombie(scene, parent, kind, patrol, clips, controller);
            }};
}

// The path comes from templateName alone, so two kinds with the same one would claim the same
// path.
void Register(const ZombiesData& data) {
    for (const auto& kind : data.kinds) hf::Resources::RegisterTemplate(PathOf(kind), Make(kind, data));
}

}  // namespace ZombieTemplates
