/*
 * Turns garden content into scene objects and connects them by setting their pointers directly.
 * Build makes the manager, moves the level's bed sites under it and fits them out, then adds the
 * puffs, the bed window and, when there is a UIManager, the HUD parts. Beds don't hold finished
 * plants: they point to templates in hf::Resources, whose functions build a vegetable or seedling
 * when run. Those functions carry their own copies of the looks and colours, so they don't depend
 * on the GameContent reference that Build received.
 */
#include "game/scenes/GardenBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/clock/DayNightManager.h"
#include "game/core/PrimitivePart.h"
#include "game/farm/GardenBed.h"
#include "game/farm/GardenBedMenu.h"
#include "game/farm/GardenManager.h"
#include "game/farm/GrownTimerView.h"
#include "game/farm/PickupPuff.h"
#include "game/farm/Seedling.h"
#include "game/farm/VegEffectManager.h"
#include "game/level/FarmLevel.h"
#include "game/level/LevelMarkers.h"
#include "game/player/VegetablesItem.h"
#include "game/scenes/GameContent.h"
#include "game/ui/UIManager.h"
#include "game/ui/WidgetBuilders.h"

#include <cmath>
#include <string>

namespace GardenBuilder {
namespace {

// Measured in the bed's local space: the harvest points lie at this height, and the outline bars
// are centred 0.06 above it.
constexpr float kSoilTop = 0.2f;          // m, the level's soil box
constexpr float kItemRadius = 0.4f;       // m, a vegetable's pick-up trigger
constexpr float kRowLength = 0.85f;       // share of the bed's length the harvest row covers
constexpr int kMenuSortOrder = 40;        // over the HUD, under the game-over window
const hf::Color kStem{0.25f, 0.45f, 0.15f, 1.f};

// Both the lookup and the registration use this key, so they can't drift apart. The enumerator's
// name is part of it, so renaming a crop changes its path.
std::string PathOf(VegetablesType crop) { return "farm/Vegetable_" + std::string(EnumName(crop)); }

// The crop's ripe look over a leafy base; the fruit carries the highlight rim.
hf::MeshRenderer* BuildFruit(hf::Scene& scene, hf::Transform& t, VegetablesType crop, const BedLook& look, hf::Color color) {
    // The content sets the fruit's size, and the heights below are worked out from s.y so that the
    // parts move with it. A centre at s.y * 0.5 puts an upright shape of height s.y with its foot
    // at the origin.
    const glm::vec3 s = look.scale;
    MakePrimitivePart(scene, t, "Leaves", hf::PrimitiveMesh::Sphere, {0.f, 0.08f, 0.f}, {0.5f, 0.16f, 0.5f}, look.leafColor);
    hf::GameObject* fruit = nullptr;
    switch (crop) {
        case VegetablesType::Stawberry:
            // Berries hang tip down over the leaves, where they show from afar.
            fruit = MakePrimitivePart(scene, t, "Fruit", look.shape, {0.08f, 0.14f + s.y * 0.5f, -0.06f}, s, color);
            fruit->transform().SetLocalEulerAngles({180.f, 0.f, 0.f});
            // The smaller berry is scaled by 0.8, so half its height is s.y * 0.4. With s.y = 0.2
            // the two centres are at 0.24 and 0.20, leaving the berries' lower ends at 0.14 and
            // 0.12.
            MakePrimitivePart(scene, t, "Fruit2", look.shape, {-0.1f, 0.12f + s.y * 0.4f, 0.08f}, s * 0.8f, color)
                ->transform()
                .SetLocalEulerAngles({180.f, 0.f, 0.f});
            break;
        case VegetablesType::Carrot:
            // Tip down, shoulders at the soil, a tuft above.
            fruit = MakePrimitivePart(scene, t, "Fruit", look.shape, {0.f, s.y * 0.5f, 0.f}, s, color);
            fruit->transform().SetLocalEulerAngles({180.f, 0.f, 0.f});
            // Placed from the top of the root, so a longer carrot pushes its tuft up: with s.y =
            // 0.3 the tuft's centre is at 0.42.
            MakePrimitivePart(scene, t, "Tuft", hf::PrimitiveMesh::Cone, {0.f, s.y + 0.12f, 0.f}, {0.14f, 0.26f, 0.14f}, look.leafColor);
            break;
        case VegetablesType::Potato:
        case VegetablesType::Squash:
            // Lying on its side.
            fruit = MakePrimitivePart(scene, t, "Fruit", look.shape, {0.f, s.y * 0.5f, 0.f}, s, color);
            fruit->transform().SetLocalEulerAngles({0.f, 0.f, 90.f});
            break;
        case VegetablesType::Onion:
            fruit = MakePrimitivePart(scene, t, "Fruit", look.shape, {0.f, s.y * 0.5f, 0.f}, s, color);
            MakePrimitivePart(scene, t, "Sprout", hf::PrimitiveMesh::Cone, {0.f, s.y + 0.14f, 0.f}, {0.07f, 0.3f, 0.07f}, look.leafColor);
            break;
        case VegetablesType::Tomato:
            // Ripe fruit hanging on a small bush.
            MakePrimitivePart(scene, t, "Bush", hf::PrimitiveMesh::Sphere, {0.f, 0.32f, 0.f}, {0.42f, 0.5f, 0.42f}, look.leafColor);
            fruit = MakePrimitivePart(scene, t, "Fruit", look.shape, {0.1f, 0.36f, -0.14f}, s, color);
            MakePrimitivePart(scene, t, "Fruit2", look.shape, {-0.12f, 0.28f, -0.1f}, s * 0.85f, color);
            break;
        // Crops without a case of their own get an upright fruit with a short stem, so a new
        // enumerator builds without a change here as long as the content has a look for it.
        default:
            fruit = MakePrimitivePart(scene, t, "Fruit", look.shape, {0.f, s.y * 0.5f, 0.f}, s, color);
            MakePrimitivePart(scene, t, "Stem", hf::PrimitiveMesh::Cylinder, {0.f, s.y + 0.04f, 0.f}, {0.05f, 0.06f, 0.05f}, kStem);
            break;
    }
    // The switch sets fruit on every path, default included, and a new case must do the same
    // because the pointer is used here unconditionally. Where there is a second fruit, its
    // renderer isn't returned, so the item's outline refers to the first one alone.
    return fruit->GetComponent<hf::MeshRenderer>();
}

// Lays four bars along the edges of the bed under one parent object. The bed keeps that parent, so
// the whole frame can be switched with a single SetActive.
void BuildOutline(hf::Scene& scene, hf::Transform& bed, glm::vec2 size, hf::Color color, GardenBed& b) {
    auto* outline = scene.CreateGameObject("PerimeterOutline", &bed);
    auto& t = outline->transform();
    const float y = kSoilTop + 0.06f;
    // Bar thickness, also added to each bar's length so that it runs half a thickness past both
    // corners and the frame closes without notches. A 2 by 4 bed gets bars 2.12 and 4.12 long.
    const float w = 0.12f;
    MakePrimitivePart(scene, t, "North", hf::PrimitiveMesh::Box, {0.f, y, size.y * 0.5f}, {size.x + w, 0.1f, w}, color);
    MakePrimitivePart(scene, t, "South", hf::PrimitiveMesh::Box, {0.f, y, -size.y * 0.5f}, {size.x + w, 0.1f, w}, color);
    MakePrimitivePart(scene, t, "East", hf::PrimitiveMesh::Box, {size.x * 0.5f, y, 0.f}, {w, 0.1f, size.y + w}, color);
    MakePrimitivePart(scene, t, "West", hf::PrimitiveMesh::Box, {-size.x * 0.5f, y, 0.f}, {w, 0.1f, size.y + w}, color);
    b._perimeterOutline = outline;
}

// Turns a level site into a working bed by adding components to the site object itself. The site
// must already carry a GardenBedSite, since the crop and the footprint are read from it.
void BuildBed(hf::Scene& scene, hf::GameObject& site, const GameContent& content, UIManager* ui) {
    const auto* marker = site.GetComponent<GardenBedSite>();
    const VegetablesType crop = marker->crop;
    const BedLook& look = content.garden.Of(crop);
    auto* bed = site.AddComponent<GardenBed>();
    // Relies on the goods table having an entry for every crop that a site names.
    bed->VegInfoData = *content.goods.Crop(crop);
    bed->IsBought = look.boughtAtStart;
    // The bed stores the template's address, so the registered template has to stay in place for
    // as long as the bed uses it. The first bed of a crop registers the look and later beds of
    // that crop get the same one.
    bed->_vegetable = &VegetableTemplate(crop, content);
    bed->_seedling = &SeedlingTemplate(content);
    bed->_parentTransform = &site;
    // Can be null: Build passes on the result of its scene search, and beds are built even when
    // there is no UIManager.
    bed->_uiManager = ui;
    const glm::vec2 size = marker->size;
    const int n = look.harvestPoints;
    // Using less than the full length keeps the end plants away from the outline.
    const float span = size.y * kRowLength;
    for (int i = 0; i < n; ++i) {
        // Splits the row into n equal cells and takes the middle of each, which centres the row on
        // the bed. With size.y = 4 and n = 4 the span is 3.4 and z runs -1.275, -0.425, 0.425,
        // 1.275. A single point lands at 0, and with n = 0 the loop doesn't run, so nothing is
        // divided by zero.
        const float z = -span * 0.5f + span * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        bed->_harvestPoints.emplace_back(0.f, kSoilTop, z);
    }
    auto* trigger = site.AddComponent<hf::BoxCollider>();
    // A trigger reports overlaps without blocking movement, so the player can walk onto the bed.
    // Centred at 1 with a height of 2, it reaches from the site's origin up to 2 m over the whole
    // footprint.
    trigger->isTrigger = true;
    trigger->center = {0.f, 1.f, 0.f};
    trigger->size = {size.x, 2.f, size.y};
    bed->_collider = trigger;
    BuildOutline(scene, site.transform(), size, content.garden.outlineColor, *bed);
}

// Fixes the anchor at the parent's centre, so the positions passed in are offsets from the middle
// of the card, with y growing upwards.
hf::Text* Label(hf::Scene& scene, hf::Transform& parent, const std::string& name, const std::string& text, glm::vec2 at,
                glm::vec2 size, float font) {
    return Widgets::MakeText(scene, parent, name, text, {0.5f, 0.5f}, at, size, font);
}

// Makes a container that fills its parent. Widgets inside it therefore keep the card's coordinates
// however deep the groups are nested, and a whole set can be shown or hidden through the returned
// object.
hf::GameObject* Group(hf::Scene& scene, hf::Transform& parent, const std::string& name) {
    auto* p = scene.CreateGameObject(name, &parent)->AddComponent<hf::Panel>();
    p->Stretch();
    return &p->gameObject();
}

// Builds the bed window once; the beds have no windows of their own. The widgets are made here and
// handed to GardenBedMenu through its fields, so a field left unset here would stay without its
// widget.
void BuildMenu(hf::Scene& scene) {
    auto* holder = scene.CreateGameObject("GardenBedMenu");
    auto* canvas = holder->AddComponent<hf::Canvas>();
    canvas->sortOrder = kMenuSortOrder;
    auto* menu = holder->AddComponent<GardenBedMenu>();

    auto* shade = Widgets::MakePanel(scene, holder->transform(), "GardenMenu", {0.f, 0.f, 0.f, 0.5f});
    // Keeps clicks beside the card from reaching the HUD underneath while the window is open.
    shade->blocksPointer = true;
    menu->gardenMenu = &shade->gameObject();
    auto* card = scene.CreateGameObject("Card", &shade->transform())->AddComponent<hf::Panel>();
    card->Place({0.5f, 0.5f}, {0.f, 0.f}, {620.f, 480.f});
    card->color = {0.16f, 0.12f, 0.08f, 0.97f};
    auto& c = card->transform();

    auto* picture = scene.CreateGameObject("VegImage", &c)->AddComponent<hf::Image>();
    picture->Place({0.5f, 0.5f}, {-190.f, 120.f}, {150.f, 150.f});
    picture->sliced = true;
    menu->vegImage = picture;
    auto* name = Label(scene, c, "NameVegText", "", {90.f, 170.f}, {380.f, 60.f}, 44.f);
    // The id follows the component and field that hold the widget, while the object's own name is
    // separate. Changing one doesn't change the other.
    name->id = "GardenBedMenu.nameVegText";
    menu->nameVegText = name;
    auto* income = Label(scene, c, "Income", "", {90.f, 110.f}, {380.f, 40.f}, 26.f);
    income->id = "GardenBedMenu.income";
    income->color = {0.75f, 0.95f, 0.55f, 1.f};
    menu->income = income;

    // This group and StatusObject share the middle of the card and are both active after building,
    // so whoever opens the window has to choose one. Shown together they overlap: the price covers
    // y 25 to 75 and the owned line y 10 to 50.
    auto* priceObject = Group(scene, c, "PriceObject");
    menu->priceObject = priceObject;
    auto* price = Label(scene, priceObject->transform(), "PriceText", "", {90.f, 50.f}, {380.f, 50.f}, 36.f);
    price->id = "GardenBedMenu.priceText";
    price->color = {1.f, 0.85f, 0.3f, 1.f};
    menu->priceText = price;
    auto* buttons = Group(scene, priceObject->transform(), "ButtonsPanel");
    menu->_buttonsPanel = buttons;
    auto& bp = buttons->transform();
    menu->buyButton = Widgets::MakeButton(scene, bp, "GardenBedMenu.buyButton", "Buy the bed", {0.5f, 0.5f}, {0.f, -40.f}, {380.f, 70.f});
    auto* adPlant = Widgets::MakeButton(scene, bp, "GardenBedMenu.showAdPlantButton", "Plant for an ad", {0.5f, 0.5f}, {0.f, -120.f},
                                        {380.f, 60.f});
    adPlant->color = {0.3f, 0.36f, 0.55f, 1.f};
    menu->showAdPlantButton = adPlant;
    // Takes the same place as ButtonsPanel, so the two are alternatives: the buy button covers y
    // -75 to -5 and the lock caption y -95 to -45.
    auto* lock = Group(scene, priceObject->transform(), "LockPanel");
    lock->GetComponent<hf::Panel>()->color = {0.f, 0.f, 0.f, 0.35f};
    menu->_lockPanel = lock;
    Label(scene, lock->transform(), "LockCaption", "Opens on day", {-40.f, -70.f}, {300.f, 50.f}, 32.f);
    // The day number is a label apart from the caption, so it can change without rebuilding the
    // sentence.
    auto* openDay = Label(scene, lock->transform(), "OpenDay", "", {140.f, -70.f}, {80.f, 50.f}, 40.f);
    openDay->id = "GardenBedMenu._openDay";
    menu->_openDay = openDay;

    auto* status = Group(scene, c, "StatusObject");
    menu->statusObject = status;
    auto* owned = Label(scene, status->transform(), "Owned", "Your bed: a full crop every morning", {0.f, 30.f}, {560.f, 40.f}, 26.f);
    // The id is on the label inside the group, not on the group that menu->statusObject points to.
    owned->id = "GardenBedMenu.statusObject";
    auto* adHarvest = Widgets::MakeButton(scene, status->transform(), "GardenBedMenu.showAdHarvestButton", "Harvest now for an ad",
                                          {0.5f, 0.5f}, {0.f, -60.f}, {380.f, 60.f});
    adHarvest->color = {0.3f, 0.36f, 0.55f, 1.f};
    menu->showAdHarvestButton = adHarvest;

    // Sits below both groups, outside them, so it can appear whichever is shown. Its upper edge at
    // y -150 meets the lower edge of the ad planting button, which is centred at -120 and 60 high.
    auto* notice = Label(scene, c, "IsNotEnoughMoney", "Not enough money", {0.f, -170.f}, {560.f, 40.f}, 28.f);
    notice->id = "GardenBedMenu.isNotEnoughMoney";
    notice->color = {1.f, 0.35f, 0.3f, 1.f};
    notice->gameObject().SetActive(false);
    menu->isNotEnoughMoney = &notice->gameObject();
    // Anchored to the card's top right corner rather than its centre, so it stays in the corner if
    // the card is resized.
    auto* close = Widgets::MakeButton(scene, c, "GardenBedMenu.closeButton", "X", {1.f, 1.f}, {-36.f, -36.f}, {56.f, 56.f});
    close->color = {0.5f, 0.2f, 0.16f, 1.f};
    menu->closeButton = close;
    // Turns off the shade and with it the card, but not the holder. GardenBedMenu sits on the
    // holder and so stays active while its window is closed.
    shade->gameObject().SetActive(false);
}

// Adds the garden's widgets to the HUD that is already in the scene, which is why the HUD has to
// be built earlier.
void BuildHudParts(hf::Scene& scene, UIManager& ui, GardenManager& garden) {
    auto* hudObject = scene.Find("HUD", true);
    // Without a HUD there is neither button nor crop clock, and ui.manageGardenButton keeps the
    // value it had.
    if (!hudObject) return;
    auto& hud = hudObject->transform();
    auto* button = Widgets::MakeButton(scene, hud, "UIManager.manageGardenButton", "Garden bed", {1.f, 0.f}, {-170.f, 420.f},
                                       {220.f, 80.f});
    button->color = {0.3f, 0.5f, 0.2f, 1.f};
    // Starts hidden, since it makes sense only when there is a bed to manage.
    button->gameObject().SetActive(false);
    ui.manageGardenButton = button;
    ui.hideOnDeath.emplace_back(&button->gameObject());

    // Beside the day clock.
    auto* clock = scene.CreateGameObject("GrownTimerView", &hud)->AddComponent<hf::Panel>();
    clock->Place({0.5f, 1.f}, {200.f, -48.f}, {64.f, 64.f});
    clock->id = "GrownTimerView";
    clock->color = {0.f, 0.f, 0.f, 0.45f};
    // At 52 inside a 64 panel, the image leaves a dark rim 6 wide around it. The radial fill lets
    // a single fill amount sweep it round like a clock hand.
    auto* overlay = scene.CreateGameObject("Overlay", &clock->transform())->AddComponent<hf::Image>();
    overlay->Place({0.5f, 0.5f}, {0.f, 0.f}, {52.f, 52.f});
    overlay->color = {0.45f, 0.8f, 0.3f, 1.f};
    overlay->fillMethod = hf::FillMethod::Radial360;
    auto* view = clock->gameObject().AddComponent<GrownTimerView>();
    view->_overlay = overlay;
    // The search runs once, during building, so a DayNightManager created later wouldn't be picked
    // up here.
    view->_dayNightManager = scene.FindObjectOfType<DayNightManager>(true);
    view->_gardenManager = &garden;
}

// Makes a fixed pool of puffs up front, so a harvest needs no new objects. The content sets its
// size; zero leaves the list empty.
void BuildEffects(hf::Scene& scene, const GameContent& content) {
    auto* holder = scene.CreateGameObject("VegEffectManager");
    auto* manager = holder->AddComponent<VegEffectManager>();
    for (int i = 0; i < content.garden.pickupEffects; ++i) {
        auto* e = scene.CreateGameObject("TakeVegEffect", &holder->transform());
        for (int k = 0; k < 3; ++k) {
            // 2.094 radians is a third of a turn, which spreads the three leaves evenly on a
            // circle of radius 0.25. Their x and z come to about (0.25, 0), (-0.125, 0.217) and
            // (-0.125, -0.217).
            const float a = static_cast<float>(k) * 2.094f;
            MakePrimitivePart(scene, e->transform(), "Leaf", hf::PrimitiveMesh::Sphere, {0.25f * std::cos(a), 0.35f, 0.25f * std::sin(a)},
                              glm::vec3(0.12f), content.garden.seedlingColor);
        }
        e->AddComponent<PickupPuff>();
        // A waiting puff is inactive, which also hides its leaves because they are its children.
        e->SetActive(false);
        manager->takeVegEffect.emplace_back(e);
    }
}

}  // namespace

// Looks the crop up first and registers it only when it is missing. The content therefore counts
// on the first call for a crop alone: a later call with other content returns the look registered
// earlier.
const hf::Template& VegetableTemplate(VegetablesType crop, const GameContent& content) {
    const std::string path = PathOf(crop);
    if (const auto* t = hf::Resources::FindTemplate(path)) return *t;
    const std::string name = "Vegetable_" + std::string(EnumName(crop));
    // Values, not references into content, go into the function below, because it runs after this
    // call has returned, each time a vegetable is made.
    const BedLook look = content.garden.Of(crop);
    const hf::Color color = content.crops.Of(crop).color;
    hf::Resources::RegisterTemplate(path, {name, [crop, look, color, name](hf::Scene& scene, hf::Transform* parent) {
                                               auto* o = scene.CreateGameObject(name, parent);
                                               o->tag = "Item";
                                               // Built before the item component, which needs the
                                               // fruit's renderer for its outline.
                                               hf::MeshRenderer* fruit = BuildFruit(scene, o->transform(), crop, look, color);
                                               auto* trigger = o->AddComponent<hf::SphereCollider>();
                                               trigger->isTrigger = true;
                                               trigger->radius = kItemRadius;
                                               // Raised by half the radius, so the sphere spans
                                               // from 0.2 below the plant's origin to 0.6 above it.
                                               trigger->center = {0.f, 0.2f, 0.f};
                                               auto* item = o->AddComponent<VegetablesItem>();
                                               item->type = crop;
                                               item->imageSprite = "Veg" + std::string(EnumName(crop));
                                               item->outline = fruit;
                                               item->coll = trigger;
                                               return o;
                                           }});
    // Looks the path up again to return the registry's own entry; a reference to the value built
    // for the call above would dangle.
    return *hf::Resources::FindTemplate(path);
}

// One look serves every crop, so there is no crop parameter. As with the vegetables, the colour
// and height are taken from the content on the first call and kept.
const hf::Template& SeedlingTemplate(const GameContent& content) {
    const std::string path = "farm/Seedling";
    if (const auto* t = hf::Resources::FindTemplate(path)) return *t;
    const hf::Color color = content.garden.seedlingColor;
    const float h = content.garden.seedlingHeight;
    hf::Resources::RegisterTemplate(path, {"Seedling", [color, h](hf::Scene& scene, hf::Transform* parent) {
                                               auto* o = scene.CreateGameObject("Seedling", parent);
                                               auto& t = o->transform();
                                               MakePrimitivePart(scene, t, "Stem", hf::PrimitiveMesh::Cylinder, {0.f, h * 0.5f, 0.f},
                                                                 {0.04f, h * 0.5f, 0.04f}, color);
                                               // Mirrors one leaf to both sides: x is -0.07 and
                                               // then 0.07, with the tilt changing sign too. The
                                               // height follows the stem, so h = 0.3 puts the
                                               // leaves at 0.255.
                                               for (float side : {-1.f, 1.f}) {
                                                   auto* leaf = MakePrimitivePart(scene, t, "Leaf", hf::PrimitiveMesh::Sphere,
                                                                                  {side * 0.07f, h * 0.85f, 0.f}, {0.14f, 0.03f, 0.07f}, color);
                                                   leaf->transform().SetLocalEulerAngles({0.f, 0.f, side * 20.f});
                                               }
                                               o->AddComponent<Seedling>();
                                               return o;
                                           }});
    return *hf::Resources::FindTemplate(path);
}

void Build(hf::Scene& scene, const GameContent& content) {
    auto* level = scene.FindObjectOfType<FarmLevel>(true);
    auto* ui = scene.FindObjectOfType<UIManager>(true);
    auto* managerObject = scene.CreateGameObject("GardenManager");
    // Before the beds, which find the manager's pool and the HUD at their start.
    auto* manager = managerObject->AddComponent<GardenManager>();
    manager->_plantClip = content.garden.plantClip;
    manager->_audioSource = managerObject->AddComponent<hf::AudioSource>();
    // Without a level there are no beds, yet the manager, puffs and window are still built. A site
    // reference that no longer resolves is skipped.
    if (level)
        for (auto& site : level->gardenBedSites)
            if (auto* s = site.Get()) {
                // Gathers the beds under the manager's object, away from the place in the
                // hierarchy where the level put them.
                s->transform().SetParent(&managerObject->transform());
                BuildBed(scene, *s, content, ui);
            }
    BuildEffects(scene, content);
    BuildMenu(scene);
    if (ui) BuildHudParts(scene, *ui, *manager);
}

}  // namespace GardenBuilder
