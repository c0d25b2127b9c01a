/*
 * Assembles the farm's placeable objects in code and ties them to the player, HUD, arsenal and
 * shop. Build makes the hand points, the manager and its HUD, then the catalogue, the event links,
 * the level's objects and the fire barrels. Catalogue copies and level objects both come from
 * ObjectTemplate, whose factory runs BuildObject: look, behaviour, collider, then the extras of
 * the kind. Several pieces find each other by scene name, so the names and the order of building
 * matter. Where the player, camera, HUD or shop is not found, the wiring that needs it is skipped.
 */
#include "game/scenes/PlaceablesBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/GameSounds.h"
#include "game/core/PrimitivePart.h"
#include "game/placeables/ChainSawAttacker.h"
#include "game/placeables/FireBarrell.h"
#include "game/placeables/FireBarrellManager.h"
#include "game/placeables/FlameThrower.h"
#include "game/placeables/InteractPrompt.h"
#include "game/placeables/InteractibleObjects.h"
#include "game/placeables/ItemOutlinerManager.h"
#include "game/placeables/ObjectButton.h"
#include "game/placeables/ObjectManager.h"
#include "game/placeables/ObjectOnSceneManager.h"
#include "game/placeables/PointOfTake.h"
#include "game/placeables/Radio.h"
#include "game/player/InteractionrayCaster.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/SceneLinks.h"
#include "game/scenes/ShopObjectDelivery.h"
#include "game/shop/ShopManager.h"
#include "game/ui/Hider.h"
#include "game/ui/UIManager.h"
#include "game/ui/WidgetBuilders.h"
#include "game/weapons/WeaponManager.h"
#include "game/zombies/EnemyLayers.h"

#include <string>

namespace PlaceablesBuilder {
namespace {

using hf::PrimitiveMesh;
// The slot row runs at the left under the quest panel and the hired hands, above the joystick.
constexpr float kSlotSize = 48.f;
// Distance from the start of one slot to the start of the next. The row layout wants the gap
// instead, so BuildHud passes the difference: 52 - 48 = 4.
constexpr float kSlotStep = 52.f;
// The objects' flames and blood draw from streams of their own, so they never move the game's draws.
constexpr std::uint32_t kEffectSalt = 0x0b1ec750u;

// Scales the three colour channels and keeps alpha, so a see-through colour stays as see-through
// as it was. With by = 0.8 a channel of 0.5 becomes 0.4.
hf::Color Darker(hf::Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

// Adds one primitive as a child of t, with position, scale and rotation local to it. Cylinders are
// given half the length they should cover in y, where boxes get the whole: a barrel body scaled
// s.y * 0.5 and centred at s.y * 0.5 reaches from 0 to s.y.
void Part(hf::Scene& scene, hf::Transform& t, const char* name, PrimitiveMesh mesh, glm::vec3 at, glm::vec3 scale, hf::Color color,
          glm::vec3 euler = glm::vec3(0.f)) {
    auto* o = MakePrimitivePart(scene, t, name, mesh, at, scale, color);
    if (euler != glm::vec3(0.f)) o->transform().SetLocalEulerAngles(euler);
}

// Each kind from primitives, standing on its origin, sized to its box in the catalogue.
void BuildLook(hf::Scene& scene, hf::Transform& t, TypeInteractible kind, const ObjectKindData& d) {
    const glm::vec3 s = d.size;
    const hf::Color c = d.color, trim = d.trim;
    switch (kind) {
        // Both barrels share one shape and differ only through the size, colour and trim of their
        // catalogue entries. The body is 0.94 of the width and the hoops take the full width, so
        // the hoops stand out from it.
        case TypeInteractible::woodBarrel:
        case TypeInteractible::metalBarrel:
            Part(scene, t, "Body", PrimitiveMesh::Cylinder, {0.f, s.y * 0.5f, 0.f}, {s.x * 0.94f, s.y * 0.5f, s.z * 0.94f}, c);
            for (float h : {0.18f, 0.5f, 0.82f})
                Part(scene, t, "Hoop", PrimitiveMesh::Cylinder, {0.f, s.y * h, 0.f}, {s.x, 0.03f, s.z}, trim);
            Part(scene, t, "Lid", PrimitiveMesh::Cylinder, {0.f, s.y, 0.f}, {s.x * 0.8f, 0.01f, s.z * 0.8f}, Darker(c, 0.8f));
            break;
        case TypeInteractible::woodbox:
            Part(scene, t, "Body", PrimitiveMesh::Box, {0.f, s.y * 0.5f, 0.f}, s, c);
            // The trim is centred at 0.51 of the box size, just beyond the face at 0.5, so it does
            // not lie in the same plane as the body. On a box 1 deep the plank covers 0.495 to
            // 0.525 and stands 0.025 proud.
            for (float side : {-1.f, 1.f}) {
                Part(scene, t, "Plank", PrimitiveMesh::Box, {0.f, s.y * 0.5f, side * s.z * 0.51f}, {s.x * 1.02f, 0.12f, 0.03f}, trim);
                Part(scene, t, "Cross", PrimitiveMesh::Box, {side * s.x * 0.51f, s.y * 0.5f, 0.f}, {0.03f, 0.12f, s.z * 1.02f}, trim);
            }
            Part(scene, t, "Top", PrimitiveMesh::Box, {0.f, s.y, 0.f}, {s.x * 1.02f, 0.03f, 0.12f}, trim);
            break;
        case TypeInteractible::hay:
            Part(scene, t, "Bale", PrimitiveMesh::Box, {0.f, s.y * 0.5f, 0.f}, s, c);
            // The twine is 1.02 times the bale in height and depth, so it shows on the faces
            // instead of being buried in them.
            for (float x : {-0.28f, 0.28f})
                Part(scene, t, "Twine", PrimitiveMesh::Box, {x * s.x, s.y * 0.5f, 0.f}, {0.04f, s.y * 1.02f, s.z * 1.02f}, trim);
            break;
        case TypeInteractible::radio:
            Part(scene, t, "Case", PrimitiveMesh::Box, {0.f, s.y * 0.5f, 0.f}, {s.x, s.y * 0.85f, s.z}, c);
            // Turned 90 degrees about x so that the flat end of the cylinder looks out of the
            // front face at s.z * 0.5. The thin 0.01 is its half thickness, and both radii follow
            // the height so the disc stays round.
            Part(scene, t, "Speaker", PrimitiveMesh::Cylinder, {-s.x * 0.22f, s.y * 0.45f, s.z * 0.5f}, {s.y * 0.55f, 0.01f, s.y * 0.55f}, trim,
                 {90.f, 0.f, 0.f});
            Part(scene, t, "Dial", PrimitiveMesh::Box, {s.x * 0.25f, s.y * 0.55f, s.z * 0.5f}, {s.x * 0.3f, s.y * 0.2f, 0.01f},
                 {0.95f, 0.85f, 0.5f, 1.f});
            Part(scene, t, "Handle", PrimitiveMesh::Box, {0.f, s.y * 0.95f, 0.f}, {s.x * 0.7f, 0.03f, 0.04f}, trim);
            Part(scene, t, "Antenna", PrimitiveMesh::Cylinder, {s.x * 0.4f, s.y * 1.3f, 0.f}, {0.015f, s.y * 0.5f, 0.015f}, trim, {0.f, 0.f, -20.f});
            break;
        // Drawn around the origin rather than standing on it, which matches the centred collider
        // that BuildObject gives to weapon-point kinds. The blade is missing here because
        // ChainSawAttacker needs a pointer to it, so BuildObject makes it.
        case TypeInteractible::chainsaw:
            Part(scene, t, "Motor", PrimitiveMesh::Box, {0.f, 0.f, -s.z * 0.3f}, {s.x, s.y, s.z * 0.35f}, c);
            Part(scene, t, "Grip", PrimitiveMesh::Box, {0.f, s.y * 0.6f, -s.z * 0.3f}, {0.05f, 0.05f, s.z * 0.3f}, Darker(c, 0.4f));
            break;
        case TypeInteractible::woodfence:
            for (float x : {-0.45f, 0.45f})
                Part(scene, t, "Post", PrimitiveMesh::Box, {x * s.x, s.y * 0.5f, 0.f}, {0.12f, s.y, s.z}, trim);
            for (float h : {0.35f, 0.75f})
                Part(scene, t, "Rail", PrimitiveMesh::Box, {0.f, s.y * h, 0.f}, {s.x, 0.14f, s.z * 0.5f}, c);
            break;
        case TypeInteractible::fence:
            for (float x : {-0.48f, 0.48f})
                Part(scene, t, "Post", PrimitiveMesh::Cylinder, {x * s.x, s.y * 0.5f, 0.f}, {0.07f, s.y * 0.5f, 0.07f}, trim);
            // Alpha 0.55 replaces the catalogue's own alpha, so the panel can be seen through
            // while the posts and rail keep the trim colour.
            Part(scene, t, "Mesh", PrimitiveMesh::Box, {0.f, s.y * 0.5f, 0.f}, {s.x * 0.94f, s.y * 0.85f, 0.02f},
                 {c.r, c.g, c.b, 0.55f});
            // The cylinder is laid along x by the 90 degree turn about z. Its half length of 0.48
            // * s.x ends it exactly at the posts, which stand at -0.48 and 0.48 of the width.
            Part(scene, t, "TopRail", PrimitiveMesh::Cylinder, {0.f, s.y * 0.93f, 0.f}, {0.04f, s.x * 0.48f, 0.04f}, trim, {0.f, 0.f, 90.f});
            break;
        // The tube lies along z and ends at s.z * 0.5, the point where BuildObject puts the
        // nozzle. Changing the tube's length means moving the nozzle as well.
        case TypeInteractible::flamethrower:
            Part(scene, t, "Tube", PrimitiveMesh::Cylinder, {0.f, 0.f, 0.f}, {0.08f, s.z * 0.5f, 0.08f}, trim, {90.f, 0.f, 0.f});
            Part(scene, t, "Tank", PrimitiveMesh::Cylinder, {0.f, s.y * 0.4f, -s.z * 0.15f}, {s.x * 0.7f, s.z * 0.18f, s.x * 0.7f}, c,
                 {90.f, 0.f, 0.f});
            Part(scene, t, "Grip", PrimitiveMesh::Box, {0.f, -s.y * 0.3f, -s.z * 0.2f}, {0.05f, s.y * 0.4f, 0.06f}, Darker(trim, 0.6f));
            break;
        case TypeInteractible::chair:
            Part(scene, t, "Seat", PrimitiveMesh::Box, {0.f, s.y * 0.48f, 0.f}, {s.x, 0.05f, s.z}, c);
            // Four legs, one for each pairing of x and z. They are 0.48 of the height tall and
            // centred at 0.24, so they run from the ground to the middle of the seat.
            for (float x : {-0.42f, 0.42f})
                for (float z : {-0.42f, 0.42f})
                    Part(scene, t, "Leg", PrimitiveMesh::Box, {x * s.x, s.y * 0.24f, z * s.z}, {0.05f, s.y * 0.48f, 0.05f}, trim);
            Part(scene, t, "Back", PrimitiveMesh::Box, {0.f, s.y * 0.75f, -s.z * 0.45f}, {s.x, s.y * 0.5f, 0.05f}, c);
            break;
        case TypeInteractible::chairRocking:
            Part(scene, t, "Seat", PrimitiveMesh::Box, {0.f, s.y * 0.42f, 0.f}, {s.x, 0.05f, s.z * 0.6f}, c);
            for (float x : {-0.45f, 0.45f}) {
                Part(scene, t, "Rocker", PrimitiveMesh::Box, {x * s.x, 0.04f, 0.f}, {0.05f, 0.05f, s.z}, trim);
                Part(scene, t, "Leg", PrimitiveMesh::Box, {x * s.x, s.y * 0.22f, 0.f}, {0.05f, s.y * 0.4f, 0.05f}, trim);
                Part(scene, t, "Arm", PrimitiveMesh::Box, {x * s.x, s.y * 0.6f, 0.f}, {0.05f, 0.05f, s.z * 0.55f}, trim);
            }
            Part(scene, t, "Back", PrimitiveMesh::Box, {0.f, s.y * 0.72f, -s.z * 0.3f}, {s.x, s.y * 0.55f, 0.05f}, c, {-12.f, 0.f, 0.f});
            break;
        case TypeInteractible::tyre:
            Part(scene, t, "Tread", PrimitiveMesh::Cylinder, {0.f, s.y * 0.5f, 0.f}, {s.x, s.y * 0.5f, s.z}, c);
            // The hole is a solid trim-coloured cylinder, not an opening. Its 0.52 against the
            // tread's 0.5 makes it stick out by 0.02 of the height at each end, without which the
            // tread would cover it.
            Part(scene, t, "Hole", PrimitiveMesh::Cylinder, {0.f, s.y * 0.5f, 0.f}, {s.x * 0.5f, s.y * 0.52f, s.z * 0.5f}, trim);
            break;
        case TypeInteractible::none: break;
    }
}

// Chooses the component class for the kind, then copies the shared catalogue fields through the
// base pointer. Every branch sets base, the default one included, so the code below the switch and
// the caller use it without a null check.
InteractibleObjects* AddBehaviour(hf::GameObject& o, TypeInteractible kind, const ObjectKindData& d, const ObjectsData& objects) {
    InteractibleObjects* base = nullptr;
    switch (kind) {
        case TypeInteractible::flamethrower: {
            auto* f = o.AddComponent<FlameThrower>();
            f->damage = objects.flameDamage;
            f->flameDistance = objects.flameDistance;
            f->enemyLayer = EnemyLayers::Mask;
            base = f;
            break;
        }
        case TypeInteractible::radio: base = o.AddComponent<Radio>(); break;
        // The chainsaw comes through here too: its cutting is a separate ChainSawAttacker that
        // BuildObject adds and drives from the base object's events.
        default:
            if (d.usable)
                base = o.AddComponent<TakableAndUsableObjects>();
            else
                base = o.AddComponent<TakableObjects>();
            break;
    }
    base->typeInteractible = kind;
    base->objectsSprite = d.color;
    base->isTakable = d.takable;
    base->isUsable = d.usable;
    base->isUseInHand = d.useInHand;
    base->isWeaponPoint = d.weaponPoint;
    base->takeRotation = d.takeRotation;
    return base;
}

// Turns an empty object into a finished placeable. The order counts: AddBehaviour supplies the
// base that the later steps fill in, and the outline list is gathered last so that it includes
// meshes added on the way, such as the chainsaw blade.
void BuildObject(hf::Scene& scene, hf::GameObject& o, TypeInteractible kind, const GameContent& content) {
    const ObjectsData& objects = content.objects;
    const ObjectKindData& d = objects.Of(kind);
    auto& t = o.transform();
    BuildLook(scene, t, kind, d);
    InteractibleObjects* base = AddBehaviour(o, kind, d, objects);
    auto* box = o.AddComponent<hf::BoxCollider>();
    box->size = d.size;
    // The look of a standing object starts at its origin, so its box is raised by half its height:
    // 1.2 high gives a centre of 0.6 and a box from 0 to 1.2. Weapon-point kinds are drawn around
    // the origin and keep the centre at zero.
    box->center = d.weaponPoint ? glm::vec3(0.f) : glm::vec3(0.f, d.size.y * 0.5f, 0.f);
    base->col = box;
    if (d.weaponPoint) {
        // Held in the hand it follows the hand; dropped it falls.
        auto* body = o.AddComponent<hf::Rigidbody>();
        // Starts kinematic, so physics does not pull it down until something clears the flag.
        body->isKinematic = true;
        body->mass = 6.f;
        base->rigid = body;
        // Child of the object, so the left hand's spot moves and turns with the weapon.
        auto* grip = scene.CreateGameObject("LeftHandIk", &t);
        grip->transform().localPosition = d.grip;
        base->leftHandIk = grip;
    } else {
        // Only kinds that are not weapon points get an obstacle, with the same box as the
        // collider, so change the two together.
        auto* hole = o.AddComponent<hf::NavMeshObstacle>();
        hole->size = d.size;
        hole->center = {0.f, d.size.y * 0.5f, 0.f};
    }
    if (kind == TypeInteractible::chainsaw) {
        auto* saw = o.AddComponent<ChainSawAttacker>();
        saw->damage = objects.chainsawDamage;
        auto* blade = MakePrimitivePart(scene, t, "Blade", PrimitiveMesh::Box, {0.f, 0.f, d.size.z * 0.2f}, {0.04f, d.size.y * 0.5f, d.size.z * 0.6f},
                                        d.trim);
        saw->chainsawObject = blade;
        // Two bursts at the blade's tip, the second 0.05 above the first. Each has its own random
        // stream, seeded with kEffectSalt + 0 and + 1, so they do not throw identical drops.
        for (int i = 0; i < 2; ++i) {
            auto* blood = scene.CreateGameObject("Blood", &t);
            blood->transform().localPosition = {0.f, 0.05f * static_cast<float>(i), d.size.z * 0.5f};
            auto* burst = blood->AddComponent<hf::ParticleBurst>();
            burst->startColor = content.weapons.effects.blood.red;
            burst->playOnEnable = true;
            burst->randomStream = std::make_shared<hf::RandomStream>(kEffectSalt + static_cast<std::uint32_t>(i));
            // Kept inactive in the pool. Since playOnEnable is set, switching the object on is
            // what starts the burst.
            blood->SetActive(false);
            saw->bloodPool.emplace_back(blood);
        }
        // The lambdas hold a plain pointer to saw, so the subscriptions are kept on the same
        // object that owns saw and base.
        auto* links = o.AddComponent<SceneLinks>();
        links->Add(base->OnActivate.Subscribe([saw] { saw->Activate(); }));
        links->Add(base->OnDeactivate.Subscribe([saw] { saw->Deactivate(); }));
    }
    if (auto* flame = dynamic_cast<FlameThrower*>(base)) {
        auto* nozzle = scene.CreateGameObject("PointOfShoot", &t);
        nozzle->transform().localPosition = {0.f, 0.f, d.size.z * 0.5f};
        flame->pointOfShoot = nozzle;
        // The burst sits on the nozzle itself, so the flames start at the tube's end and follow
        // its aim. The slight negative gravity lets them drift upwards, and they grow to twice
        // their starting size.
        auto* burst = nozzle->AddComponent<hf::ParticleBurst>();
        burst->count = 24;
        burst->randomStream = std::make_shared<hf::RandomStream>(kEffectSalt + 7u);
        burst->startColor = {1.f, 0.55f, 0.12f, 1.f};
        burst->minSpeed = 6.f, burst->maxSpeed = 9.f;
        burst->coneAngle = 8.f;
        burst->gravityModifier = -0.1f;
        burst->minSize = 0.12f, burst->maxSize = 0.3f;
        burst->endSizeFactor = 2.f;
        flame->particles = burst;
        // Found by name, so the label must already exist when the object is made. That is why
        // Build calls BuildHud before it fills the catalogue; without a label fuelText is left
        // unset.
        if (auto* label = scene.Find("FlameThrower.fuelText", true)) flame->fuelText = label->GetComponent<hf::Text>();
    }
    if (auto* radio = dynamic_cast<Radio*>(base)) {
        auto* source = o.AddComponent<hf::AudioSource>();
        source->spatialBlend = 1.f;
        source->maxDistance = 25.f;
        radio->audioSource = source;
        // A track whose sound is not found is left out, so the list holds only usable clips and
        // may be shorter than the catalogue's, or empty.
        for (const auto& name : objects.radioTracks)
            if (auto clip = FindSound(&scene.services(), name)) radio->tracks.push_back(std::move(clip));
    }
    // Gathers the renderers of the object and all its children, inactive ones included. A mesh
    // added after this point would be missing from the outline.
    std::vector<hf::MeshRenderer*> parts;
    o.GetComponentsInChildren(parts, true);
    for (auto* r : parts) {
        r->outlineColor = {1.f, 0.85f, 0.2f, 1.f};
        base->outline.emplace_back(r);
    }
}

std::string PathOf(TypeInteractible kind) { return "objects/" + std::string(EnumName(kind)); }

// Builds the slot row, the placing buttons, the fuel label, the full-slots message and the prompt,
// and hands them to the manager. With no HUD it returns at once, leaving the manager's slotRow,
// makeSlot and buttons as they were.
void BuildHud(hf::Scene& scene, ObjectManager& manager, const ObjectsData& objects) {
    auto* hudObject = scene.Find("HUD", true);
    if (!hudObject) return;
    auto& hud = hudObject->transform();
    auto* hookPanel = Widgets::MakePanel(scene, hud, "ObjectButtonHook", {0.f, 0.f, 0.f, 0.f});
    hookPanel->id = "ObjectButtonHook";
    hookPanel->Place({0.f, 1.f}, {160.f, -352.f}, {300.f, kSlotSize});
    auto* row = &hookPanel->gameObject();
    auto* slotsPanel = Widgets::MakePanel(scene, row->transform(), "Slots", {0.f, 0.f, 0.f, 0.f});
    auto* slotLine = slotsPanel->gameObject().AddComponent<hf::RowLayout>();
    slotLine->align = hf::RowLayout::Align::Left;
    slotLine->spacing = kSlotStep - kSlotSize;
    auto* filled = &slotsPanel->gameObject();
    manager.slotRow = filled;
    hf::Transform* hook = &filled->transform();
    // The manager calls this later to make a slot, after BuildHud has returned. For that reason
    // objects is captured as a copy, while scene and hook refer to things that must still exist at
    // the time of the call.
    manager.makeSlot = [&scene, hook, objects](int index) -> ObjectButton* {
        auto* button = Widgets::MakeButton(scene, *hook, "ObjectButton." + std::to_string(index), "", {0.f, 0.5f}, {0.f, 0.f},
                                           {kSlotSize, kSlotSize});
        // The button's own background is clear; the Frame child draws the slot and takes the
        // normal and pressed colours.
        button->color = {0.f, 0.f, 0.f, 0.f};
        auto* frame = scene.CreateGameObject("Frame", &button->transform())->AddComponent<hf::Image>();
        frame->Stretch();
        frame->sliced = true;
        auto* icon = scene.CreateGameObject("Icon", &button->transform())->AddComponent<hf::Image>();
        icon->Place({0.5f, 0.5f}, {0.f, 5.f}, {30.f, 30.f});
        icon->sliced = true;
        // Clear at first, so a new slot shows its frame and no object.
        icon->color = {0.f, 0.f, 0.f, 0.f};
        auto* count = Widgets::MakeText(scene, button->transform(), "Count", "", {0.5f, 0.f}, {0.f, 8.f}, {46.f, 16.f}, 15.f);
        auto* slot = button->gameObject().AddComponent<ObjectButton>();
        slot->button = button;
        slot->buttonImage = frame;
        slot->normalSprite = objects.slotNormal;
        slot->pressedSprite = objects.slotPressed;
        frame->color = objects.slotNormal;
        slot->objectImage = icon;
        slot->countText = count;
        // Called last, once the button, images, colours and text it may rely on are set.
        slot->Wire();
        return slot;
    };
    // Shared by the placing and prompt buttons. Each is created hidden, to be shown when there is
    // something to do with it.
    auto button = [&](const char* id, const char* label, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
        auto* b = Widgets::MakeButton(scene, hud, id, label, anchor, at, size);
        b->color = {0.2f, 0.3f, 0.42f, 0.9f};
        b->gameObject().SetActive(false);
        return b;
    };
    // Low between the joystick and the figure, clear of the middle of the view where the object goes.
    const glm::vec2 left{0.f, 0.f}, small{70.f, 60.f};
    // The three buttons are 75 apart and 70 wide, which leaves gaps of 5. Use sits 70 above Drop
    // and, being 60 high, clears it by 10.
    manager.leftButton = button("ObjectManager.leftButton", "<", left, {340.f, 190.f}, small);
    manager.dropButton = button("ObjectManager.dropButton", "Drop", left, {415.f, 190.f}, small);
    manager.rightButton = button("ObjectManager.rightButton", ">", left, {490.f, 190.f}, small);
    manager.useButton = button("ObjectManager.useButton", "Use", left, {415.f, 260.f}, small);
    // BuildObject looks this label up by the same string, so a rename has to be made in both
    // places.
    auto* fuel = Widgets::MakeText(scene, hud, "FlameThrower.fuelText", "", left, {340.f, 260.f}, {70.f, 40.f}, 24.f);
    fuel->id = "FlameThrower.fuelText";
    fuel->color = {1.f, 0.6f, 0.2f, 1.f};

    auto* full = Widgets::MakeText(scene, hud, "NoSlotsMessage", "No free slot", {0.5f, 0.5f}, {0.f, -120.f}, {420.f, 50.f}, 30.f);
    full->color = {1.f, 0.38f, 0.3f, 1.f};
    full->id = "NoSlotsMessage";
    // The message starts inactive and carries a Hider set to 2, so whoever shows it need not time
    // its removal.
    full->gameObject().AddComponent<Hider>()->timer = 2.f;
    full->gameObject().SetActive(false);
    manager.noSlotsMessage = &full->gameObject();

    auto* prompt = manager.gameObject().AddComponent<InteractPrompt>();
    prompt->takeInteractButton = button("UIManager.takeInteractButton", "TAKE", {1.f, 0.f}, {-170.f, 520.f}, {220.f, 72.f});
    prompt->interactButton = button("UIManager.interactButton", "Switch", {1.f, 0.f}, {-170.f, 610.f}, {220.f, 72.f});
    if (auto* ui = scene.FindObjectOfType<UIManager>(true)) {
        // This is the outer hook panel, not the inner Slots panel held in manager.slotRow. Hiding
        // it on death therefore leaves the active state of Slots alone.
        ui->hideOnDeath.emplace_back(row);
        for (auto* b : {manager.leftButton.Get(), manager.dropButton.Get(), manager.rightButton.Get(), manager.useButton.Get(),
                        prompt->takeInteractButton.Get(), prompt->interactButton.Get()})
            ui->hideOnDeath.emplace_back(&b->gameObject());
    }
}

// Creates the empty transforms at which taken objects are held, and the trigger around the player
// for outlining. Both the player and the camera are needed: if either is missing, none of it is
// made.
void BuildHandPoints(hf::Scene& scene) {
    auto* player = scene.Find("Player", true);
    auto* camera = scene.Find("MainCamera", true);
    if (!player || !camera) return;
    auto* points = player->AddComponent<PointOfTake>();
    auto point = [&](const char* name, hf::Transform& parent, glm::vec3 at) {
        auto* o = scene.CreateGameObject(name, &parent);
        o->transform().localPosition = at;
        return o;
    };
    points->point1 = point("PointOfTake1", player->transform(), {0.f, 1.2f, 0.6f});
    // Parented to the camera, so this point follows the view up and down, while point1 only
    // follows the body.
    points->point2 = point("PointOfTake2", camera->transform(), {0.4f, -0.45f, 1.6f});
    hf::GameObject* hand = scene.Find("WeaponHand", true);
    // Without a WeaponHand the weapon points hang from the player's root, so the pointers in
    // PointOfTake are set either way.
    hf::Transform& grip = hand ? hand->transform() : player->transform();
    points->weaponPoint = point("WeaponPoint", grip, {0.f, 0.f, 0.f});
    points->chainSawPoint = point("ChainSawPoint", grip, {0.f, 0.f, 0.35f});
    points->flameTrowerPoint = point("FlameTrowerPoint", grip, {0.f, 0.f, 0.3f});
    auto* outliner = scene.CreateGameObject("ItemOutlinerManager", &player->transform());
    auto* volume = outliner->AddComponent<hf::SphereCollider>();
    // A trigger reports overlaps without blocking, so the 2.5 sphere around the player does not
    // push things away.
    volume->isTrigger = true;
    volume->radius = 2.5f;
    volume->center = {0.f, 0.8f, 0.f};
    outliner->AddComponent<ItemOutlinerManager>();
}

// Builds the burning barrels at the positions listed in the content. They borrow the metal
// barrel's look but carry no InteractibleObjects, so they cannot be taken like the catalogue's
// barrels.
void BuildFireBarrels(hf::Scene& scene, const GameContent& content) {
    auto* holder = scene.CreateGameObject("FireBarrellManager");
    auto* manager = holder->AddComponent<FireBarrellManager>();
    const ObjectKindData& look = content.objects.Of(TypeInteractible::metalBarrel);
    int n = 0;
    for (const glm::vec3& at : content.objects.fireBarrels) {
        // The name uses n before the increment and the random stream below uses it after: the
        // first barrel is FireBarrell0 with stream offset 101, the second FireBarrell1 with 102.
        auto* o = scene.CreateGameObject("FireBarrell" + std::to_string(n++), &holder->transform());
        o->transform().localPosition = at;
        BuildLook(scene, o->transform(), TypeInteractible::metalBarrel, {.size = look.size, .color = {0.3f, 0.2f, 0.15f, 1.f}, .trim = look.trim});
        auto* solid = o->AddComponent<hf::BoxCollider>();
        solid->size = look.size;
        solid->center = {0.f, look.size.y * 0.5f, 0.f};
        auto* hole = o->AddComponent<hf::NavMeshObstacle>();
        hole->size = look.size;
        hole->center = solid->center;
        auto* barrel = o->AddComponent<FireBarrell>();
        auto* flames = scene.CreateGameObject("Fire", &o->transform());
        flames->transform().localPosition = {0.f, look.size.y + 0.05f, 0.f};
        // The burst throws along its own z axis, as at the flame thrower's nozzle. The turn of -90
        // about x points that axis upwards.
        flames->transform().SetLocalEulerAngles({-90.f, 0.f, 0.f});
        auto* burst = flames->AddComponent<hf::ParticleBurst>();
        burst->count = 6;
        burst->randomStream = std::make_shared<hf::RandomStream>(kEffectSalt + 100u + static_cast<std::uint32_t>(n));
        burst->startColor = {1.f, 0.58f, 0.15f, 1.f};
        burst->minSpeed = 0.6f, burst->maxSpeed = 1.4f;
        burst->coneAngle = 20.f;
        burst->gravityModifier = -0.15f;
        burst->minSize = 0.15f, burst->maxSize = 0.3f;
        burst->minLifetime = 0.4f, burst->maxLifetime = 0.7f;
        barrel->fire = burst;
        // The glow: an unlit halo over the rim.
        auto* glow = MakePrimitivePart(scene, o->transform(), "Glow", PrimitiveMesh::Sphere, {0.f, look.size.y + 0.25f, 0.f}, glm::vec3(0.9f),
                                       {1.f, 0.62f, 0.2f, 0.45f});
        if (auto* r = glow->GetComponent<hf::MeshRenderer>()) {
            // Unlit keeps the halo equally bright at night or in shade, and without castShadows
            // the see-through sphere throws no dark ball on the ground.
            r->unlit = true;
            r->castShadows = false;
        }
        barrel->lightObject = glow;
        auto* sound = o->AddComponent<hf::AudioSource>();
        sound->clip = FindSound(&scene.services(), "fire_crackle");
        sound->spatialBlend = 1.f;
        sound->maxDistance = 18.f;
        barrel->audioSource = sound;
        manager->fireBarrells.emplace_back(barrel);
    }
}

// Connects the static events of the objects to the arsenal and the player's ray, and gives the
// shop its delivery component. The subscriptions are kept in a SceneLinks on the manager's object.
void Link(hf::Scene& scene, ObjectManager& manager) {
    auto* links = manager.gameObject().AddComponent<SceneLinks>();
    links->Add(ObjectManager::onUseInteractibleWeapon.Subscribe([](bool held) {
        // The arsenal is looked up at each event instead of being captured, so the link does
        // nothing while there is none.
        if (auto* arsenal = WeaponManager::Instance()) arsenal->UseInteractWeapon(held);
    }));
    links->Add(ObjectManager::onDropInteractWeapon.Subscribe([] {
        if (auto* arsenal = WeaponManager::Instance()) arsenal->DropInteract();
    }));
    if (auto* player = scene.Find("Player", true))
        if (auto* ray = player->GetComponent<InteractionrayCaster>()) {
            // The event is static and may fire when the player is already gone. The handle then
            // gives null and the call is skipped, where a plain pointer would dangle.
            hf::Handle<InteractionrayCaster> caster(ray);
            links->Add(InteractibleObjects::onTake.Subscribe([caster](bool taken) {
                if (auto* c = caster.Get()) c->Taken(taken);
            }));
            links->Add(ObjectManager::onReadyObjectToDrop.Subscribe([caster](bool stop) {
                if (auto* c = caster.Get()) c->StopInteractRay(stop);
            }));
        }
    if (auto* shop = scene.FindObjectOfType<ShopManager>(true)) shop->objects = manager.gameObject().AddComponent<ShopObjectDelivery>();
}

}  // namespace

// Registers the kind's template on the first call and returns the registered one afterwards. The
// factory keeps a reference to content, so content must live as long as objects can be made from
// the template. Later calls with the same kind ignore the content they are given.
const hf::Template& ObjectTemplate(TypeInteractible kind, const GameContent& content) {
    const std::string path = PathOf(kind);
    if (const auto* t = hf::Resources::FindTemplate(path)) return *t;
    const std::string name(EnumName(kind));
    hf::Resources::RegisterTemplate(path, {name, [kind, name, path, &content](hf::Scene& scene, hf::Transform* parent) {
                                               auto* o = scene.CreateGameObject(name, parent);
                                               o->tag = "Interactible";
                                               BuildObject(scene, *o, kind, content);
                                               // Looked up when the object is made, because the
                                               // template does not exist yet while this lambda is
                                               // being written into it. Each copy can thus lead
                                               // back to the template it came from.
                                               o->GetComponent<InteractibleObjects>()->source = hf::Resources::FindTemplate(path);
                                               return o;
                                           }});
    return *hf::Resources::FindTemplate(path);
}

void Build(hf::Scene& scene, const GameContent& content) {
    const ObjectsData& objects = content.objects;
    BuildHandPoints(scene);
    auto* holder = scene.CreateGameObject("ObjectManager");
    auto* manager = holder->AddComponent<ObjectManager>();
    manager->startCapacity = objects.startCapacity;
    manager->maxCapasity = objects.maxCapasity;
    manager->raycastDistance = objects.raycastDistance;
    manager->buildMaterial = objects.buildColor;
    manager->fuelCountForFlameThrower = objects.startFuel;
    BuildHud(scene, *manager, objects);
    // The catalogue: one inactive copy per kind, never in the world.
    auto* catalogue = scene.CreateGameObject("Catalogue", &holder->transform());
    // Switched off before any copy is added, so the copies are created under an inactive parent.
    catalogue->SetActive(false);
    for (TypeInteractible kind : kAllInteractibles) {
        // Filling the catalogue also registers every kind in kAllInteractibles, so the level
        // objects below reuse those templates.
        const hf::Template& t = ObjectTemplate(kind, content);
        auto* o = hf::Resources::Instantiate(t, scene, &catalogue->transform());
        manager->interactibleObjects.emplace_back(o->GetComponent<InteractibleObjects>());
    }
    Link(scene, *manager);
    scene.CreateGameObject("ObjectOnSceneManager")->AddComponent<ObjectOnSceneManager>();
    for (const PlacedObjectData& p : objects.levelObjects) {
        auto* o = hf::Resources::Instantiate(ObjectTemplate(p.kind, content), scene);
        // The factory leaves the object at the origin, so place, yaw and layer are set afterwards.
        // The layer goes on the root object, which is also where the collider is.
        o->transform().localPosition = p.position;
        o->transform().SetLocalEulerAngles({0.f, p.yaw, 0.f});
        o->layer = ObjectManager::PlacedLayer;
    }
    BuildFireBarrels(scene, content);
}

}  // namespace PlaceablesBuilder
