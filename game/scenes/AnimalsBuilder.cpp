/*
 * Builds the dog, the chickens and their nests from primitive shapes and registers the template of
 * the egg. An animal is a root on the ground, a body node above it and pivots for the moving
 * parts; its pose component receives the pivots and its behaviour component the tuning from the
 * data. Pose and behaviour share one animator, whose booleans link them. The finished behaviours
 * are gathered in one holder object. The egg template is registered before the chickens, which
 * refer to it by name.
 */
#include "game/scenes/AnimalsBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "game/animals/AnimalPose.h"
#include "game/animals/AnimalsData.h"
#include "game/animals/ChuckenScripts.h"
#include "game/animals/DogBeh.h"
#include "game/animals/FarmAnimals.h"

#include <memory>

namespace AnimalsBuilder {
namespace {

const hf::Color kDark{0.12f, 0.09f, 0.07f, 1.f};
// Each animal draws from its own stream; the chickens take the salts after the dog's.
constexpr std::uint32_t kDogSalt = 1;

// Holds only a reference to the scene, so it is cheap to make for one build and must not outlive
// that scene. The egg template makes its own for the scene it is given.
struct Parts {
    hf::Scene& scene;

    hf::GameObject* Node(const char* name, hf::Transform* parent, glm::vec3 position) {
        auto* o = scene.CreateGameObject(name, parent);
        // The position is relative to the parent; with a null parent it is a place in the world.
        o->transform().localPosition = position;
        return o;
    }
    hf::GameObject* Shape(const char* name, hf::Transform* parent, hf::PrimitiveMesh mesh, glm::vec3 position, glm::vec3 size,
                          hf::Color color) {
        auto* o = Node(name, parent, position);
        // Callers give the finished size; dividing by the mesh's own size turns it into a scale. A
        // mesh 2 high that should be 1 high gets 0.5. This holds because parts hang from unscaled
        // nodes and not from other shapes.
        o->transform().localScale = size / hf::PrimitiveSize(mesh);
        auto* r = o->AddComponent<hf::MeshRenderer>();
        r->mesh = mesh;
        r->color = color;
        return o;
    }
    // A leg hanging from its hip pivot.
    AnimalPose::Part Leg(hf::Transform* body, glm::vec3 hip, glm::vec3 size, hf::Color color, float phase, bool hind) {
        // The limb's centre lies half its length below the pivot, so turning the pivot swings the
        // leg from the hip. For the chicken, a body at 0.24, a hip at -0.1 and a leg of 0.14 put
        // the foot exactly at ground level.
        auto* pivot = Node("Leg", body, hip);
        Shape("Limb", &pivot->transform(), hf::PrimitiveMesh::Box, {0.f, -size.y * 0.5f, 0.f}, size, color);
        return {pivot, phase, hind};
    }
};

// The controller has a single idle state with no transitions; it serves to carry the booleans. The
// names passed in must equal those given to the pose, or the pose would ask for a parameter that
// does not exist.
std::shared_ptr<const hf::AnimatorController> Controller(std::initializer_list<const char*> booleans) {
    auto c = std::make_shared<hf::AnimatorController>();
    for (const char* name : booleans) c->AddParameter(name, hf::AnimatorParameterType::Bool);
    c->AddLayer("Base").AddState({.name = "Idle", .clip = {.name = "Idle", .length = 1.f}});
    return c;
}

DogBeh* BuildDog(Parts& p, const DogData& d, hf::GameObject& player) {
    auto* dog = p.Node("Dog", nullptr, d.start);
    auto& t = dog->transform();
    // The body is a node of its own above the root, so the root can stay at ground level for the
    // agent while the body is posed separately.
    auto* body = p.Node("Body", &t, {0.f, 0.45f, 0.f});
    auto& b = body->transform();
    p.Shape("Torso", &b, hf::PrimitiveMesh::Box, {0.f, 0.f, 0.f}, {0.3f, 0.28f, 0.72f}, d.coat);
    p.Shape("Chest", &b, hf::PrimitiveMesh::Box, {0.f, -0.02f, 0.3f}, {0.26f, 0.22f, 0.14f}, d.patch);
    auto* head = p.Node("Head", &b, {0.f, 0.2f, 0.38f});
    auto& h = head->transform();
    p.Shape("Skull", &h, hf::PrimitiveMesh::Box, {0.f, 0.f, 0.f}, {0.24f, 0.22f, 0.24f}, d.coat);
    p.Shape("Snout", &h, hf::PrimitiveMesh::Box, {0.f, -0.04f, 0.17f}, {0.14f, 0.11f, 0.14f}, d.patch);
    p.Shape("Nose", &h, hf::PrimitiveMesh::Box, {0.f, 0.f, 0.245f}, {0.06f, 0.05f, 0.03f}, kDark);
    for (float side : {-1.f, 1.f}) {
        p.Shape("Ear", &h, hf::PrimitiveMesh::Box, {side * 0.1f, 0.13f, -0.04f}, {0.06f, 0.1f, 0.07f}, kDark);
        // The skull's front face is at 0.12. An eye centred at 0.121 and 0.01 thick reaches 0.126,
        // so it shows instead of being buried in the skull.
        p.Shape("Eye", &h, hf::PrimitiveMesh::Box, {side * 0.065f, 0.04f, 0.121f}, {0.035f, 0.035f, 0.01f}, kDark);
    }
    auto* tail = p.Shape("Tail", &b, hf::PrimitiveMesh::Box, {0.f, 0.13f, -0.42f}, {0.06f, 0.06f, 0.26f}, d.coat);
    tail->transform().localRotation = glm::angleAxis(glm::radians(-35.f), glm::vec3(1.f, 0.f, 0.f));

    auto* pose = dog->AddComponent<AnimalPose>();
    const glm::vec3 leg{0.08f, 0.36f, 0.08f};
    // Legs on a diagonal share a phase: the front one at -x goes with the hind one at +x, and the
    // other two are offset by 0.5. The last argument marks the hind pair.
    pose->legs = {p.Leg(&b, {-0.1f, -0.1f, 0.27f}, leg, d.coat, 0.f, false), p.Leg(&b, {0.1f, -0.1f, 0.27f}, leg, d.coat, 0.5f, false),
                  p.Leg(&b, {-0.1f, -0.1f, -0.27f}, leg, d.coat, 0.5f, true), p.Leg(&b, {0.1f, -0.1f, -0.27f}, leg, d.coat, 0.f, true)};
    pose->body = body;
    pose->head = head;
    pose->walkBool = "isWalking";
    pose->sitBool = "isSitting";

    auto* animator = dog->AddComponent<hf::Animator>();
    animator->SetController(Controller({"isWalking", "isSitting"}));
    pose->animator = animator;

    auto* agent = dog->AddComponent<hf::NavMeshAgent>();
    agent->radius = 0.3f;
    agent->height = 0.8f;
    // Speed and stopping distance go to both the agent and the behaviour from the same data, so
    // the two start out in agreement.
    agent->speed = d.speed;
    agent->stoppingDistance = d.stoppingDistance;
    auto* audio = dog->AddComponent<hf::AudioSource>();
    audio->spatialBlend = 1.f;
    audio->maxDistance = 30.f;

    auto* beh = dog->AddComponent<DogBeh>();
    beh->meshAgent = agent;
    beh->player = &player;
    beh->anim = animator;
    beh->audio = audio;
    beh->bark = d.bark;
    beh->whining = d.whining;
    beh->farDistance = d.farDistance;
    beh->walkSpeed = d.speed;
    beh->stoppingDistance = d.stoppingDistance;
    beh->waitMin = d.waitMin;
    beh->waitMax = d.waitMax;
    beh->randomSalt = kDogSalt;
    return beh;
}

// The points are the places shared by the whole flock, while the start and the salt differ from
// chicken to chicken. The salt must be unique, or two chickens would draw from the same stream.
ChuckenScripts* BuildChicken(Parts& p, const ChickensData& c, glm::vec3 start, const std::vector<glm::vec3>& points, std::uint32_t salt) {
    auto* chicken = p.Node("Chicken", nullptr, start);
    auto& t = chicken->transform();
    auto* body = p.Node("Body", &t, {0.f, 0.24f, 0.f});
    auto& b = body->transform();
    p.Shape("Breast", &b, hf::PrimitiveMesh::Sphere, {0.f, 0.f, 0.f}, {0.26f, 0.24f, 0.34f}, c.feather);
    auto* tail = p.Shape("Tail", &b, hf::PrimitiveMesh::Box, {0.f, 0.08f, -0.17f}, {0.08f, 0.16f, 0.08f}, c.feather);
    // The negative turn about x leans the top of the tall tail backwards, away from the head at
    // +z.
    tail->transform().localRotation = glm::angleAxis(glm::radians(-30.f), glm::vec3(1.f, 0.f, 0.f));
    auto* head = p.Node("Head", &b, {0.f, 0.14f, 0.13f});
    auto& h = head->transform();
    p.Shape("Skull", &h, hf::PrimitiveMesh::Sphere, {0.f, 0.f, 0.f}, {0.12f, 0.13f, 0.12f}, c.feather);
    p.Shape("Comb", &h, hf::PrimitiveMesh::Box, {0.f, 0.08f, 0.f}, {0.025f, 0.06f, 0.09f}, c.comb);
    p.Shape("Wattle", &h, hf::PrimitiveMesh::Box, {0.f, -0.05f, 0.05f}, {0.025f, 0.04f, 0.03f}, c.comb);
    p.Shape("Beak", &h, hf::PrimitiveMesh::Box, {0.f, 0.f, 0.075f}, {0.035f, 0.03f, 0.05f}, c.beak);

    auto* pose = chicken->AddComponent<AnimalPose>();
    for (float side : {-1.f, 1.f}) {
        auto* wing = p.Node("Wing", &b, {side * 0.125f, 0.03f, 0.f});
        p.Shape("Feathers", &wing->transform(), hf::PrimitiveMesh::Box, {side * 0.015f, -0.04f, 0.f}, {0.03f, 0.12f, 0.22f}, c.feather);
        // Both wings get phase 0, unlike the legs, so they are not offset from each other. The
        // pivot sits at the shoulder with the feathers hanging below it.
        pose->wings.push_back({wing, 0.f, false});
    }
    const glm::vec3 leg{0.025f, 0.14f, 0.025f};
    pose->legs = {p.Leg(&b, {-0.05f, -0.1f, 0.f}, leg, c.beak, 0.f, false), p.Leg(&b, {0.05f, -0.1f, 0.f}, leg, c.beak, 0.5f, false)};
    pose->body = body;
    pose->head = head;
    pose->walkBool = "Walk";
    pose->runBool = "Run";
    pose->eatBool = "Eat";
    pose->turnHeadBool = "TurnHead";
    pose->strideHz = 3.f;

    auto* animator = chicken->AddComponent<hf::Animator>();
    animator->SetController(Controller({"Walk", "Run", "Eat", "TurnHead"}));
    pose->animator = animator;

    auto* trigger = chicken->AddComponent<hf::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = c.triggerRadius;
    // The centre is raised from the root, which lies at ground level, towards the height of the
    // body.
    trigger->center = {0.f, 0.3f, 0.f};

    auto* script = chicken->AddComponent<ChuckenScripts>();
    script->points = points;
    script->eggTemplate = EggTemplate;
    script->moveSpeedNormal = c.moveSpeedNormal;
    script->angrySpeed = c.angrySpeed;
    script->eatTime = c.eatTime;
    script->randomDistance = c.randomDistance;
    script->nestEatTime = c.nestEatTime;
    script->nestChancePerThousand = c.nestChancePerThousand;
    script->panicSeconds = c.panicSeconds;
    script->calmEatTime = c.calmEatTime;
    script->animator = animator;
    script->randomSalt = salt;
    return script;
}

}  // namespace

void Build(hf::Scene& scene, const AnimalsData& data, hf::GameObject& player) {
    const ChickensData& c = data.chickens;
    // The colour is copied out so that the template's lambda can capture it by value. The template
    // stays registered after this function returns, when a reference into the data might no longer
    // be valid.
    const hf::Color egg = c.egg;
    hf::Resources::RegisterTemplate(EggTemplate, {"Egg", [egg](hf::Scene& s, hf::Transform* parent) {
        Parts p{s};
        auto* o = p.Node("Egg", parent, {0.f, 0.f, 0.f});
        // Raised by half its height of 0.09, so the egg rests on its root instead of sinking
        // halfway into the ground.
        p.Shape("Shell", &o->transform(), hf::PrimitiveMesh::Sphere, {0.f, 0.045f, 0.f}, {0.07f, 0.09f, 0.07f}, egg);
        return o;
    }});

    Parts p{scene};
    auto* holder = scene.CreateGameObject("FarmAnimals")->AddComponent<FarmAnimals>();
    holder->dog = BuildDog(p, data.dog, player);

    std::vector<glm::vec3> points = c.points;
    // The nests follow the ordinary points in one list: with 5 points and 2 nests, the nests are
    // at indexes 5 and 6.
    points.insert(points.end(), c.nests.begin(), c.nests.end());
    // A nest is 0.08 high, so lifting its centre by 0.04 stands it on the given spot.
    for (const glm::vec3& nest : c.nests) p.Shape("Nest", nullptr, hf::PrimitiveMesh::Cylinder, nest + glm::vec3(0.f, 0.04f, 0.f), {0.5f, 0.08f, 0.5f}, c.nest);
    std::uint32_t salt = kDogSalt;
    // The increment comes before the use, so the first chicken gets salt 2 and the second 3, and
    // none shares the dog's 1.
    for (const glm::vec3& start : c.starts) holder->chickens.emplace_back(BuildChicken(p, c, start, points, ++salt));
}

}  // namespace AnimalsBuilder
