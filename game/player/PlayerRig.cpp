/*
 * Assembles the player from primitives and empty pivots, then adds the components that drive it
 * and wires them together. Arms and legs hang below their pivots, so turning a pivot swings the
 * limb from the shoulder or hip. The steps build on each other: BuildFigure returns the right arm
 * that BuildHand is meant to hang from, and AddMovement looks up the head by name, so the figure
 * has to be there first.
 */
#include "game/player/PlayerRig.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ProceduralPose.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/animation/CharacterMotions.h"
#include "game/core/PrimitivePart.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInput.h"
#include "game/player/TPSController.h"

namespace PlayerRig {
namespace {

const hf::Color kShirt{0.25f, 0.38f, 0.7f, 1.f};
const hf::Color kTrousers{0.33f, 0.26f, 0.2f, 1.f};
const hf::Color kSkin{0.93f, 0.76f, 0.6f, 1.f};
const hf::Color kStraw{0.86f, 0.74f, 0.42f, 1.f};

hf::GameObject* Pivot(hf::Scene& scene, hf::Transform& parent, const char* name, glm::vec3 position) {
    auto* o = scene.CreateGameObject(name, &parent);
    o->transform().localPosition = position;
    return o;
}

// The camera object is created without a parent and trails the pivot through `follow`, so it does
// not inherit the body's turns. AddMovement passes the ground layers as the obstacles to avoid.
hf::VirtualCamera* View(hf::Scene& scene, const char* name, hf::GameObject& pivot, const ViewData& view, int priority,
                        float blend, std::uint32_t obstacles) {
    auto* camera = scene.CreateGameObject(name)->AddComponent<hf::VirtualCamera>();
    camera->priority = priority;
    camera->follow = &pivot;
    camera->followMode = hf::VirtualCamera::FollowMode::ThirdPerson;
    camera->shoulderOffset = view.shoulderOffset;
    camera->cameraDistance = view.distance;
    camera->fieldOfView = view.fieldOfView;
    camera->blendIn = blend;
    camera->avoidObstacles = true;
    camera->obstacleLayers = obstacles;
    return camera;
}

}  // namespace

// Proportions of a figure `bodyHeight` tall: hips at half of it, shoulders at 0.82.
hf::Transform& BuildFigure(hf::Scene& scene, hf::Transform& player, const PlayerData& data) {
    // With a bodyHeight of 1.8 the hips lie at 0.9, the shoulders at 1.476 and the fists 0.63
    // below the shoulders, at 0.846.
    const float h = data.bodyHeight;
    const float r = data.bodyRadius;
    auto* body = Pivot(scene, player, "Body", {0.f, 0.5f * h, 0.f});
    MakePrimitivePart(scene, body->transform(), "Torso", hf::PrimitiveMesh::Capsule, {0.f, 0.19f * h, 0.f}, {1.6f * r, 0.19f * h, r}, kShirt);
    auto* head = Pivot(scene, player, "Head", {0.f, 0.86f * h, 0.f});
    MakePrimitivePart(scene, head->transform(), "Face", hf::PrimitiveMesh::Sphere, {0.f, 0.07f * h, 0.f}, glm::vec3(0.14f * h), kSkin);
    MakePrimitivePart(scene, head->transform(), "HatBrim", hf::PrimitiveMesh::Cylinder, {0.f, 0.14f * h + 0.01f, 0.f}, {0.75f, 0.02f, 0.75f}, kStraw);
    MakePrimitivePart(scene, head->transform(), "HatTop", hf::PrimitiveMesh::Cylinder, {0.f, 0.14f * h + 0.1f, 0.f}, {0.4f, 0.09f, 0.4f}, kStraw);
    for (auto [name, side] : {std::pair{"LeftLeg", -1.f}, std::pair{"RightLeg", 1.f}}) {
        auto* leg = Pivot(scene, player, name, {side * 0.37f * r, 0.5f * h, 0.f});
        MakePrimitivePart(scene, leg->transform(), "Leg", hf::PrimitiveMesh::Cylinder, {0.f, -0.25f * h, 0.f}, {0.5f * r, 0.25f * h, 0.5f * r}, kTrousers);
    }
    // The right side comes last in the loop, so this ends up as the right arm. Swapping the two
    // pairs would hang the weapons on the left.
    hf::GameObject* right = nullptr;
    for (auto [name, side] : {std::pair{"LeftArm", -1.f}, std::pair{"RightArm", 1.f}}) {
        auto* arm = Pivot(scene, player, name, {side * 0.97f * r, 0.82f * h, 0.f});
        MakePrimitivePart(scene, arm->transform(), "Sleeve", hf::PrimitiveMesh::Cylinder, {0.f, -0.17f * h, 0.f}, {0.37f * r, 0.17f * h, 0.37f * r}, kShirt);
        MakePrimitivePart(scene, arm->transform(), "Fist", hf::PrimitiveMesh::Sphere, {0.f, -0.35f * h, 0.f}, glm::vec3(0.36f * r), kSkin);
        right = arm;
    }
    return right->transform();
}

hf::GameObject* BuildHand(hf::Scene& scene, hf::Transform& arm, const PlayerData& data) {
    auto* hand = scene.CreateGameObject("WeaponHand", &arm);
    // The same drop as the fist's in BuildFigure; the two factors of 0.35 must change together to
    // keep the weapon in the fist.
    hand->transform().localPosition = {0.f, -0.35f * data.bodyHeight, 0.02f};
    // Forward along the arm: down at rest, at the crosshair when the arm is raised to aim.
    hand->transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
    return hand;
}

void AddMovement(hf::Scene& scene, hf::GameObject& player, const PlayerData& data) {
    const ControllerData& c = data.controller;
    player.layer = c.playerLayer;
    player.AddComponent<PlayerInput>()->Configure(data.input);

    auto* pivot = Pivot(scene, player.transform(), "PlayerCameraRoot", {0.f, c.cameraTargetHeight, 0.f});
    // A child of the pivot, so it stays straight ahead of the view however that turns.
    // TPSController points the head and arms at it and shifts it for recoil.
    auto* lookPoint = Pivot(scene, pivot->transform(), "LookPoint", {0.f, 0.f, c.lookPointDistance});

    auto* tps = player.AddComponent<TPSController>();
    tps->Configure(c);
    tps->CameraTarget = pivot;
    tps->lookPoint = lookPoint;
    // Found by the name BuildFigure gave it. After death the current view is told to look at it.
    tps->head = player.FindChild("Head");
    tps->_normcam = View(scene, "NormalView", *pivot, data.normalView, NormalPriority, data.viewBlend, c.groundLayers);
    // Starts at priority 0, under NormalPriority, until TPSController raises it for aiming.
    tps->_aimcam = View(scene, "AimView", *pivot, data.aimView, 0, data.viewBlend, c.groundLayers);

    auto* animator = player.AddComponent<hf::Animator>();
    // The controller is given the midpoint of the walking and sprinting speeds: 4 and 8 make 6.
    animator->SetController(PlayerAnimation::Controller(0.5f * (data.moveSpeed + data.sprintSpeed)));
    // Posed after the controller has set this frame's aim point and hand target.
    AddCharacterMotions(*player.AddComponent<hf::ProceduralPose>());
    player.AddComponent<hf::AudioSource>();
}

}  // namespace PlayerRig
