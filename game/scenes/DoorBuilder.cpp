/*
 * Builds the farm's buildings with their doors, the keys lying about, and the door and key widgets
 * of the HUD. Walls are added to the scene as a look, a collider and a box in the navigation
 * geometry, while a door leaf is left out of the last so that paths can lead through the doorway.
 * The HUD and the level are looked up in the scene, so they must exist before the build; without
 * them the buildings and keys are still made. Static events of doors and keys are then linked to
 * the HUD through handles.
 */
#include "game/scenes/DoorBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/core/PrimitivePart.h"
#include "game/doors/Door.h"
#include "game/doors/DoorLeaf.h"
#include "game/doors/DoorsData.h"
#include "game/doors/ItemKey.h"
#include "game/doors/KeyButton.h"
#include "game/doors/KeyManager.h"
#include "game/economy/MoneyItem.h"
#include "game/level/FarmLevel.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/SceneLinks.h"
#include "game/ui/Hider.h"
#include "game/ui/UIManager.h"
#include "game/ui/WidgetBuilders.h"
#include "game/weapons/PickupTemplates.h"

#include <algorithm>
#include <memory>
#include <string>

namespace DoorBuilder {
namespace {

const hf::Color kGold{0.96f, 0.78f, 0.2f, 1.f};
const hf::Color kLeaf{0.42f, 0.27f, 0.15f, 1.f};
const hf::Color kPlank{0.62f, 0.16f, 0.1f, 1.f};
const hf::Color kFrame{0.92f, 0.9f, 0.84f, 1.f};
constexpr float kWall = 0.15f;      // m, wall thickness
constexpr float kDoorWidth = 1.4f;  // m
constexpr float kPickupRadius = 0.45f;

// A key stands on its bit, big enough to be seen across the yard.
hf::GameObject* KeyLook(hf::Scene& scene, hf::Transform* parent) {
    // Shared by the keys placed at the start and the one a boss drops. The root is at ground
    // level, and the caller fills in the key's id and description.
    auto* o = scene.CreateGameObject("ItemKey", parent);
    o->tag = "Item";
    auto& t = o->transform();
    auto* ring = MakePrimitivePart(scene, t, "Ring", hf::PrimitiveMesh::Cylinder, {0.f, 0.75f, 0.f}, {0.3f, 0.05f, 0.3f}, kGold);
    // A cylinder lies flat by default; the quarter turn about x stands the ring upright.
    ring->transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
    MakePrimitivePart(scene, t, "Shaft", hf::PrimitiveMesh::Box, {0.f, 0.38f, 0.f}, {0.07f, 0.5f, 0.05f}, kGold);
    MakePrimitivePart(scene, t, "Bit", hf::PrimitiveMesh::Box, {0.07f, 0.2f, 0.f}, {0.14f, 0.1f, 0.05f}, kGold);
    // A child of the ring, so it takes over the ring's turn and stays concentric with it.
    auto* rim = MakePrimitivePart(scene, ring->transform(), "Outline", hf::PrimitiveMesh::Cylinder, {0.f, 0.f, 0.f}, {1.2f, 1.4f, 1.2f},
                                  {1.f, 0.9f, 0.4f, 0.35f});
    auto* outline = rim->GetComponent<hf::MeshRenderer>();
    outline->outline = true;
    // Only the renderer is disabled, so the glow starts hidden; ItemKey receives it below.
    outline->SetEnabled(false);
    auto* trigger = o->AddComponent<hf::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = kPickupRadius;
    // A sphere of radius 0.45 centred at 0.4 reaches from just below the ground to 0.85, covering
    // most of the standing key.
    trigger->center = {0.f, 0.4f, 0.f};
    o->AddComponent<ItemKey>()->outline = outline;
    return o;
}

// The key a dead boss throws up: it falls and rests on the ground.
const hf::Template& DroppedKey() {
    // A function static is built once and keeps its address, which matters because the key manager
    // is given a pointer to it. The same holds for the icon template.
    static const hf::Template t{"ItemKey", [](hf::Scene& scene, hf::Transform* parent) {
                                    auto* o = KeyLook(scene, parent);
                                    // Only the dropped key has a solid collider and a body. Keys
                                    // placed from the data have just the trigger, so they stay
                                    // where they are put.
                                    o->AddComponent<hf::BoxCollider>()->size = {0.3f, 0.1f, 0.3f};
                                    o->AddComponent<hf::Rigidbody>()->mass = 0.2f;
                                    return o;
                                }};
    return t;
}

const hf::Template& KeyIcon() {
    static const hf::Template t{"KeyButton", [](hf::Scene& scene, hf::Transform* parent) {
                                    auto* b = Widgets::MakeButton(scene, *parent, "KeyButton", "", {0.f, 0.5f}, {0.f, 0.f}, {90.f, 44.f});
                                    b->color = {0.55f, 0.42f, 0.12f, 1.f};
                                    b->fontSize = 22.f;
                                    b->gameObject().AddComponent<KeyButton>()->button = b;
                                    return &b->gameObject();
                                }};
    return t;
}

// Lives only during Build, which owns what the references point to. The level may be null; the
// parts are then made without being added to the navigation geometry.
struct Builder {
    hf::Scene& scene;
    const DoorsData& data;
    FarmLevel* level;

    // A solid part of a building: its look, its collider and its place in the walkable map.
    void Part(hf::Transform& root, const std::string& name, glm::vec3 center, glm::vec3 size, hf::Color color) {
        auto* look = MakePrimitivePart(scene, root, name, hf::PrimitiveMesh::Box, center, size, color);
        // Translucent parts, with an alpha below 1, cast no shadow.
        look->GetComponent<hf::MeshRenderer>()->castShadows = color.a >= 1.f;
        // The collider gets an unscaled object of its own, so its size can be given directly in
        // metres.
        auto* solid = scene.CreateGameObject(name + "Solid", &root);
        solid->transform().localPosition = center;
        solid->AddComponent<hf::BoxCollider>()->size = size;
        // AddBox gets the centre in world space and half the size. Plain addition is enough
        // because the building's root is neither turned nor scaled.
        if (level) level->navGeometry.AddBox(root.position() + center, size * 0.5f);
    }

    void Building(const DoorsData::Building& b) {
        auto* root = scene.CreateGameObject(b.name);
        // The plan position is two-dimensional: its y becomes the world's z, and the building
        // stands at height 0.
        root->transform().localPosition = {b.center.x, 0.f, b.center.y};
        auto& t = root->transform();
        const glm::vec3 s = b.size;
        // The front faces -z. This is the middle of the front wall: for a depth of 6, -3 + 0.075 =
        // -2.925.
        const float front = -s.z * 0.5f + kWall * 0.5f;
        // Capped at 80% of the wall, so there is always room for the lintel: a wall of 3 gives
        // 2.2, one of 2.5 gives 2.0.
        const float doorHeight = std::min(2.2f, s.y * 0.8f);
        // The width of the wall on either side of the doorway. A building 5 wide gives 1.8 with
        // its centre at (5 + 1.4) / 4 = 1.6, which spans 0.7 to 2.5. The building must be wider
        // than the door, or this is not positive.
        const float side = (s.x - kDoorWidth) * 0.5f;
        Part(t, "BackWall", {0.f, s.y * 0.5f, s.z * 0.5f - kWall * 0.5f}, {s.x, s.y, kWall}, b.wallColor);
        // The side walls are shorter by two thicknesses, so they fit between the front and back
        // walls without overlapping at the corners.
        Part(t, "LeftWall", {-s.x * 0.5f + kWall * 0.5f, s.y * 0.5f, 0.f}, {kWall, s.y, s.z - 2.f * kWall}, b.wallColor);
        Part(t, "RightWall", {s.x * 0.5f - kWall * 0.5f, s.y * 0.5f, 0.f}, {kWall, s.y, s.z - 2.f * kWall}, b.wallColor);
        Part(t, "FrontLeft", {-(s.x + kDoorWidth) * 0.25f, s.y * 0.5f, front}, {side, s.y, kWall}, b.wallColor);
        Part(t, "FrontRight", {(s.x + kDoorWidth) * 0.25f, s.y * 0.5f, front}, {side, s.y, kWall}, b.wallColor);
        // Fills the gap from the top of the door to the top of the wall: for heights 3 and 2.2 it
        // is 0.8 high, centred at 2.6.
        Part(t, "Lintel", {0.f, (s.y + doorHeight) * 0.5f, front}, {kDoorWidth, s.y - doorHeight, kWall}, b.wallColor);
        // The slab is 0.12 thick, so a centre 0.06 above the walls rests it on them. It overhangs
        // by 0.15 on each side.
        Part(t, "Roof", {0.f, s.y + 0.06f, 0.f}, {s.x + 0.3f, 0.12f, s.z + 0.3f}, b.roofColor);
        // The posts are looks only, without collider or navigation box. They are 0.1 wide and
        // centred 0.05 outside the opening, so their inner faces meet its edges and leave the
        // passage its full width.
        for (float x : {-kDoorWidth * 0.5f - 0.05f, kDoorWidth * 0.5f + 0.05f})
            MakePrimitivePart(scene, t, "DoorFrame", hf::PrimitiveMesh::Box, {x, doorHeight * 0.5f, front - 0.05f}, {0.1f, doorHeight, 0.12f}, kFrame);

        // The zone straddles the doorway, so the button is offered from either side.
        auto* zone = scene.CreateGameObject(b.name + "Door", &t);
        zone->transform().localPosition = {0.f, 1.2f, front};
        auto* box = zone->AddComponent<hf::BoxCollider>();
        box->isTrigger = true;
        // Reaches 2 m to each side of the wall and 1 m past each edge of the doorway. Centred at
        // 1.2, its height of 2.4 starts at the ground.
        box->size = {kDoorWidth + 2.f, 2.4f, 4.f};
        auto* door = zone->AddComponent<Door>();
        door->doorID = b.doorID;
        // A locked building starts out both needing a key and blocked; any other starts with
        // neither.
        door->isNeedKey = b.locked;
        door->isBlock = b.locked;
        door->audio = zone->AddComponent<hf::AudioSource>();
        door->openDoor = data.openClip;
        door->closeDoor = data.closeClip;
        door->unlockDoor = data.unlockClip;
        door->blockDoor = data.lockedClip;

        auto* hinge = scene.CreateGameObject("Hinge", &t);
        // The hinge stands at the edge of the doorway, and the leaf is shifted by half its width
        // from it, so turning the hinge swings the door about that edge and not about its middle.
        hinge->transform().localPosition = {-kDoorWidth * 0.5f, 0.f, front};
        const glm::vec3 leafAt{kDoorWidth * 0.5f, doorHeight * 0.5f, 0.f};
        const glm::vec3 leafSize{kDoorWidth, doorHeight, 0.08f};
        MakePrimitivePart(scene, hinge->transform(), "Leaf", hf::PrimitiveMesh::Box, leafAt, leafSize, kLeaf);
        // Hung under the hinge so the collider moves with the leaf. It is not made through Part,
        // so the navigation geometry keeps an open doorway.
        auto* leafSolid = scene.CreateGameObject("LeafSolid", &hinge->transform());
        leafSolid->transform().localPosition = leafAt;
        auto* leafCollider = leafSolid->AddComponent<hf::BoxCollider>();
        leafCollider->size = leafSize;
        auto* animator = zone->AddComponent<hf::Animator>();
        // The one state is a placeholder; the controller carries the open parameter. Door and
        // DoorLeaf are given the same animator, which is how the door's state reaches the leaf
        // that turns.
        auto controller = std::make_shared<hf::AnimatorController>();
        controller->AddParameter(Door::OpenParameter, hf::AnimatorParameterType::Bool);
        controller->AddLayer("Base").AddState({.name = "Leaf", .clip = {.name = "Leaf", .length = 1.f}});
        animator->SetController(controller);
        door->anim = animator;
        auto* swing = hinge->AddComponent<DoorLeaf>();
        swing->animator = animator;
        swing->openAngle = -100.f;  // into the building
        door->leafCollider = leafCollider;
        // Slightly larger than the leaf and centred on it, so a rim of about 2% shows on each
        // side. Being under the hinge, it swings along.
        auto* rim = MakePrimitivePart(scene, hinge->transform(), "Outline", hf::PrimitiveMesh::Box, leafAt, leafSize * 1.04f,
                                      {1.f, 0.9f, 0.4f, 0.3f});
        auto* outline = rim->GetComponent<hf::MeshRenderer>();
        outline->outline = true;
        door->outlines.emplace_back(outline);

        if (b.locked) {
            // Two planks nailed across the doorway and a padlock where they cross.
            auto* barrier = scene.CreateGameObject("Barrier", &t);
            // Set 0.12 in front of the middle of the wall. The wall's face is 0.075 away and a
            // plank's back 0.09, so the planks do not sink into it.
            barrier->transform().localPosition = {0.f, doorHeight * 0.5f, front - 0.12f};
            for (float tilt : {-28.f, 28.f}) {
                auto* plank = MakePrimitivePart(scene, barrier->transform(), "Plank", hf::PrimitiveMesh::Box, {0.f, 0.f, 0.f},
                                                {kDoorWidth * 1.3f, 0.2f, 0.06f}, kPlank);
                plank->transform().SetLocalEulerAngles({0.f, 0.f, tilt});
            }
            MakePrimitivePart(scene, barrier->transform(), "Padlock", hf::PrimitiveMesh::Box, {0.f, 0.f, -0.06f}, {0.28f, 0.32f, 0.12f}, kGold);
            door->blockObject = barrier;
            // Unlocked, the padlock lies open on the ground by the door.
            door->unblockObject = MakePrimitivePart(scene, t, "OpenPadlock", hf::PrimitiveMesh::Box,
                                                    {kDoorWidth * 0.5f + 0.5f, 0.08f, front - 0.5f}, {0.28f, 0.16f, 0.32f}, kGold);
        }
        const hf::Template coin = CoinTemplate();
        // A count of 0 leaves the building without a bounty.
        for (int i = 0; i < b.bountyCoins; ++i) {
            auto* o = hf::Resources::Instantiate(coin, scene, &t);
            // Centres the row on the building with 0.8 between coins: three lie at -0.8, 0 and
            // 0.8, two at -0.4 and 0.4.
            const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(b.bountyCoins - 1)) * 0.8f;
            o->transform().localPosition = {x, 0.f, s.z * 0.2f};
            // Each coin gets the full bountyAmount, not a share, so three coins of 10 are set up
            // as 30 in all.
            if (auto* m = o->GetComponent<MoneyItem>()) m->Setup(b.bountyAmount);
            door->bounty.emplace_back(o);
        }
    }
};

void BuildHud(hf::Scene& scene, UIManager& ui, KeyManager& keys, const DoorsData& data) {
    auto* hudObject = scene.Find("HUD", true);
    // Without a HUD nothing is linked, and the key manager's hook and icon stay unset.
    if (!hudObject) return;
    auto& hud = hudObject->transform();
    auto* button = Widgets::MakeButton(scene, hud, "UIManager.doorButton", "Door", {1.f, 0.f}, {-150.f, 300.f}, {220.f, 80.f});
    button->color = {0.42f, 0.27f, 0.15f, 1.f};
    ui.doorButton = button;

    auto* panel = Widgets::MakePanel(scene, hud, "UIManager.blockDoor", {0.08f, 0.07f, 0.05f, 0.82f});
    panel->Place({0.5f, 1.f}, {0.f, -160.f}, {560.f, 60.f});
    panel->id = "UIManager.blockDoor";
    auto* text = Widgets::MakeText(scene, panel->transform(), "Text", "", {0.5f, 0.5f}, {0.f, 0.f}, {540.f, 52.f}, 26.f);
    text->id = "UIManager.blockDoorKeyInfo";
    text->color = {1.f, 0.84f, 0.2f, 1.f};
    panel->gameObject().AddComponent<Hider>()->timer = data.messageSeconds;
    // Switched off once it is assembled, so the message stays hidden until the UI shows it.
    panel->gameObject().SetActive(false);
    ui.blockDoor = &panel->gameObject();
    ui.blockDoorKeyInfo = text;

    // The icons of the keys in hand, in a row under the money.
    auto* hook = scene.CreateGameObject("KeyManager.hook", &hud);
    // The panel is transparent and only provides the place where the key icons are hung.
    auto* row = hook->AddComponent<hf::Panel>();
    row->Place({0.f, 1.f}, {20.f, -140.f}, {300.f, 44.f});
    row->id = "KeyManager.hook";
    row->color = {0.f, 0.f, 0.f, 0.f};
    keys.hook = hook;
    // A pointer into the static template, which outlives the scene.
    keys.keyButton = &KeyIcon();
    keys.keySprite = data.keyIcon;
    // The door button and the key row are hidden on death. The message panel is not in this list.
    for (hf::GameObject* o : {&button->gameObject(), hook}) ui.hideOnDeath.emplace_back(o);

    // The events are static and can outlast the scene, so the subscriptions are handed to a
    // component on the hook instead of being left in local variables.
    auto* links = hook->AddComponent<SceneLinks>();
    // The handlers capture a handle by value and ask it each time, because the UI may be gone when
    // an event arrives; a captured reference would then dangle.
    const hf::Handle<UIManager> hudHandle(&ui);
    links->Add(KeyManager::onDoorReady.Subscribe([hudHandle](bool ready) {
        if (auto* u = hudHandle.Get()) u->DoorReady(ready);
    }));
    links->Add(Door::onCheckBlockDoor.Subscribe([hudHandle] {
        if (auto* u = hudHandle.Get()) u->BlockDoor();
    }));
    links->Add(KeyButton::onClickKeyButton.Subscribe([hudHandle](const Key& key) {
        if (auto* u = hudHandle.Get()) u->ShowKeyDescription(key.description);
    }));
    // The position is not needed here, and an event without an item is ignored.
    links->Add(ItemKey::onTakeKey.Subscribe([hudHandle](glm::vec3, ItemKey* item) {
        if (auto* u = hudHandle.Get(); u && item) u->ShowKeyDescription(item->description);
    }));
}

}  // namespace

void Build(hf::Scene& scene, const GameContent& content) {
    const DoorsData& data = content.doors;
    auto* managerObject = scene.CreateGameObject("KeyManager");
    auto* keys = managerObject->AddComponent<KeyManager>();
    keys->keyTemplate = &DroppedKey();
    keys->audioSource = managerObject->AddComponent<hf::AudioSource>();
    keys->takeClip = data.takeClip;
    // The UI may be missing. That is checked only at the end, since the buildings and keys do not
    // need it.
    auto* ui = scene.FindObjectOfType<UIManager>(true);
    Builder b{scene, data, scene.FindObjectOfType<FarmLevel>(true)};
    for (const auto& building : data.buildings) b.Building(building);
    for (const auto& lying : data.keys) {
        auto* o = KeyLook(scene, nullptr);
        o->transform().localPosition = lying.position;
        // Not checked for null, because KeyLook has just added the component.
        auto* item = o->GetComponent<ItemKey>();
        item->keyId = lying.key.id;
        item->description = lying.key.description;
    }
    if (ui) BuildHud(scene, *ui, *keys, data);
}

}  // namespace DoorBuilder
