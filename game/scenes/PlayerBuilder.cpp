/*
 * Builds the player's object tree and the HUD parts that show its state. BuildPlayer makes the
 * body, its components, the two hands with crops and weapons, and the pickup trigger, then adds
 * movement. BuildHud makes the blood overlay, health bar, bullet counter and crop buttons. The two
 * meet in ItemManager: BuildVegetables creates it on the player, BuildHud gives it the eat button,
 * and button clicks call it through its instance. BuildPlayer therefore has to run first, or the
 * eat button is never handed over.
 */
#include "game/scenes/PlayerBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/scenes/GameContent.h"
#include "game/flow/Player.h"
#include "game/core/PrimitivePart.h"
#include "game/player/ControlsHud.h"
#include "game/player/DamagePanel.h"
#include "game/core/CrosshairProbe.h"
#include "game/player/InteractionrayCaster.h"
#include "game/player/InventoryManager.h"
#include "game/player/ItemManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHealthUI.h"
#include "game/player/PlayerInstance.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerRig.h"
#include "game/player/PlayerStates.h"
#include "game/player/VegIcon.h"
#include "game/player/Vegetable.h"
#include "game/player/VegetablesItem.h"
#include "game/ui/WidgetBuilders.h"
#include "game/ui/ClickRelay.h"
#include "game/scenes/ArsenalBuilder.h"
#include "game/weapons/FiringBuilder.h"

#include <string>

namespace PlayerBuilder {
namespace {

// Gives each crop two objects: a Vegetable with its model under the hand, and a VegetablesItem
// under RecoveryItems. Both lists are filled in the order of kAllCrops, so the same index means
// the same crop in either.
void BuildVegetables(hf::Scene& scene, hf::GameObject& player, hf::Transform& hand, const CropsData& crops) {
    auto* items = player.AddComponent<ItemManager>();
    auto* recovery = scene.CreateGameObject("RecoveryItems", &player.transform());
    // Switched off before the items are added, so they are created under an inactive parent and
    // stay out of play until used.
    recovery->SetActive(false);
    for (VegetablesType type : kAllCrops) {
        const std::string name(EnumName(type));
        auto* holder = scene.CreateGameObject("Vegetable" + name, &hand);
        auto* veg = holder->AddComponent<Vegetable>();
        veg->type = type;
        veg->healPoints = crops.Of(type).healPoints;
        // The model hangs Vegetable::HandOffset below its holder, so changing that constant moves
        // the model as well.
        veg->vegetableModel = MakePrimitivePart(scene, holder->transform(), "Model", hf::PrimitiveMesh::Sphere,
                                                {0.f, -Vegetable::HandOffset, 0.12f}, glm::vec3(0.22f), crops.Of(type).color);
        items->vegetables.emplace_back(veg);
        auto* item = scene.CreateGameObject("Recovery" + name, &recovery->transform())->AddComponent<VegetablesItem>();
        item->type = type;
        items->itemsForRecovery.emplace_back(item);
    }
}

}  // namespace

// Puts the player at the given place, facing yawDegrees, and returns its root object. The figure
// comes before the weapons because BuildFigure returns the arm from which the weapon hand is made.
hf::GameObject* BuildPlayer(hf::Scene& scene, const GameContent& content, glm::vec3 position, float yawDegrees) {
    const PlayerData& data = content.player;
    auto* player = scene.CreateGameObject("Player");
    player->tag = "Player";
    player->transform().localPosition = position;
    player->transform().SetLocalEulerAngles({0.f, yawDegrees, 0.f});
    auto* controller = player->AddComponent<hf::CharacterController>();
    controller->radius = data.bodyRadius;
    controller->height = data.bodyHeight;
    // The centre is half the height up, which puts the feet at the object's origin: a height of
    // 1.8 gives a centre of 0.9. The position passed in is thus the ground point.
    controller->center = {0.f, data.bodyHeight * 0.5f, 0.f};

    auto& t = player->transform();
    const float h = data.bodyHeight;
    hf::Transform& arm = PlayerRig::BuildFigure(scene, t, data);
    // Marks where the player is for whatever follows it; a point, never drawn in the view.
    auto* marker = scene.CreateGameObject("Marker", &t);
    marker->transform().localPosition = {0.f, h + 0.7f, 0.f};

    player->AddComponent<Player>()->marker = marker;
    player->AddComponent<PlayerModel>()->playerData = data;
    player->AddComponent<PlayerHealth>();
    player->AddComponent<PlayerStates>();
    player->AddComponent<PlayerInstance>();
    player->AddComponent<CrosshairProbe>();
    player->AddComponent<PlayerController>();
    player->AddComponent<InteractionrayCaster>()->raycastDistance = data.interactDistance;

    // Vegetables are put away by sinking them under the ground, so their hand keeps still.
    auto* hand = scene.CreateGameObject("RightHand", &t);
    // Just outside the body's radius, so a crop in the hand does not sit inside the collider, and
    // at 0.6 of the height.
    hand->transform().localPosition = {data.bodyRadius + 0.05f, h * 0.6f, 0.25f};
    BuildVegetables(scene, *player, hand->transform(), content.crops);
    auto* weaponHand = PlayerRig::BuildHand(scene, arm, data);
    // Reads from the inside out: BuildWeapons makes the weapons under the weapon hand, and Equip
    // then works on its result with the same weapon data.
    Firing::Equip(*Arsenal::BuildWeapons(scene, *player, weaponHand->transform(), content.weapons), content.weapons);

    // A child with its own trigger, so the pickup radius can be tuned without changing the
    // collider the player walks with.
    auto* volume = scene.CreateGameObject("PickupVolume", &t);
    auto* sphere = volume->AddComponent<hf::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = data.pickupRadius;
    sphere->center = {0.f, h * 0.5f, 0.f};
    volume->AddComponent<InventoryManager>();
    PlayerRig::AddMovement(scene, *player, data);
    return player;
}

// Adds the player's widgets to the HUD. Order of creation is order of drawing, so a widget moved
// up or down here changes what covers it.
void BuildHud(hf::Scene& scene, hf::Transform& hud, const GameContent& content) {
    // The blood goes first so the rest of the HUD draws over it.
    auto* blood = Widgets::MakePanel(scene, hud, "DamagePanel", {0.f, 0.f, 0.f, 0.f});
    auto* panel = blood->gameObject().AddComponent<DamagePanel>();
    auto* group = blood->gameObject().AddComponent<hf::CanvasGroup>();
    // Starts fully clear and ignores clicks. The overlay spans the view, so if it blocked raycasts
    // it could take the presses meant for the game and other controls.
    group->alpha = 0.f;
    group->interactable = false;
    group->blocksRaycasts = false;
    panel->canvasGroup = group;
    // One glow around the whole view: the edges redden and the middle, where the aim is, stays clear.
    auto* image = scene.CreateGameObject("Blood", &blood->transform())->AddComponent<hf::Image>();
    image->Stretch();
    image->vignette = true;
    image->vignetteClear = 0.45f;
    image->color = content.weapons.effects.blood.red;
    panel->_bloodImages.emplace_back(image);

    auto* bar = Widgets::MakePanel(scene, hud, "HealthBar", {0.f, 0.f, 0.f, 0.5f});
    bar->Place({0.f, 0.f}, {170.f, 40.f}, {300.f, 34.f});
    bar->id = "HealthBar";
    auto* fill = scene.CreateGameObject("HealthFill", &bar->transform())->AddComponent<hf::Image>();
    // The bar is 300 by 34 and the fill 292 by 26, which leaves a dark border of 4 on each side.
    fill->Place({0.5f, 0.5f}, {0.f, 0.f}, {292.f, 26.f});
    fill->color = {0.78f, 0.16f, 0.14f, 1.f};
    // Health is shown by filling the image sideways, so its size stays fixed and the border stays
    // even.
    fill->fillMethod = hf::FillMethod::Horizontal;
    auto* healthText = Widgets::MakeText(scene, bar->transform(), "HealthText", "", {0.5f, 0.5f}, {0.f, 0.f}, {292.f, 30.f}, 22.f);
    healthText->id = "PlayerHealthUI.healthText";
    auto* healthUi = bar->gameObject().AddComponent<PlayerHealthUI>();
    healthUi->slider = fill;
    healthUi->healthText = healthText;

    Arsenal::BuildBulletCounter(scene, hud);

    // Found only if BuildPlayer has already run; otherwise items is null and the eat button is
    // made but not assigned.
    ItemManager* items = scene.FindObjectOfType<ItemManager>(true);
    // The crops carried, side by side with no gaps for the ones not carried.
    auto* hook = Widgets::MakePanel(scene, hud, "ItemButtonHook", {0.f, 0.f, 0.f, 0.f});
    hook->id = "ItemButtonHook";
    hook->Place({0.5f, 0.f}, {0.f, 50.f}, {580.f, 76.f});
    hook->gameObject().AddComponent<hf::RowLayout>();
    // One relay on the hook serves the crop buttons and the eat button, although the latter is not
    // a child of the hook.
    auto* relay = hook->gameObject().AddComponent<ClickRelay>();
    for (VegetablesType type : kAllCrops) {
        const std::string name(EnumName(type));
        auto* button = Widgets::MakeButton(scene, hook->transform(), "VegIcon." + name, "", {0.5f, 0.5f}, {0.f, 0.f}, {76.f, 76.f});
        button->color = {0.f, 0.f, 0.f, 0.45f};
        auto* picture = scene.CreateGameObject("Picture", &button->transform())->AddComponent<hf::Image>();
        picture->Place({0.5f, 0.5f}, {0.f, 6.f}, {46.f, 46.f});
        picture->color = content.crops.Of(type).color;
        picture->sliced = true;
        auto* count = Widgets::MakeText(scene, button->transform(), "Count", "0", {0.5f, 0.f}, {0.f, 12.f}, {70.f, 22.f}, 18.f);
        auto* icon = button->gameObject().AddComponent<VegIcon>();
        icon->type = type;
        icon->vegImage = picture;
        icon->count = count;
        // Comes after type, picture and count are set, so Init finds the icon complete.
        icon->Init("Veg" + name, false, true);
        // Captures the crop by value, since the loop variable is gone by the time of the click.
        // The manager is looked up at the click, and without one nothing happens.
        relay->Bind(button, [type] {
            if (auto* manager = ItemManager::Instance()) manager->ChooseItem(type);
        });
    }
    auto* eat = Widgets::MakeButton(scene, hud, "ItemManager.eatButton", "Eat", {0.5f, 0.f}, {0.f, 150.f}, {150.f, 60.f});
    relay->Bind(eat, [] {
        if (auto* manager = ItemManager::Instance()) manager->UseItem();
    });
    // Hidden at first; the pointer handed to ItemManager below lets it show the button when there
    // is something to eat.
    eat->gameObject().SetActive(false);
    if (items) items->eatButton = eat;
    ControlsHud::Build(scene, hud);
}

}  // namespace PlayerBuilder
