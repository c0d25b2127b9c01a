/*
 * Assembles the tutorial's screen and world objects and hands them to the course managers, which
 * run the lessons. Build finds the HUD and the UIManager, then calls four builders, each of which
 * fills one manager's fields with the panels, pointers, fingers and buttons it needs. The small
 * helpers at the top make one such piece each and return it. Event subscriptions are kept by a
 * SceneLinks component on the HUD. Garden beds, shop buttons and the aim button are looked up
 * here, not made, so they must exist before Build runs.
 */
#include "game/scenes/TutorialBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldAnchor.h"
#include "game/core/PrimitivePart.h"
#include "game/farm/GardenBed.h"
#include "game/farm/GrownTimerView.h"
#include "game/player/VegetablesItem.h"
#include "game/level/FarmLevel.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/SceneLinks.h"
#include "game/shop/ShopManager.h"
#include "game/tutorial/EducationManager.h"
#include "game/tutorial/EducationShopManager.h"
#include "game/tutorial/EducationSpeedUpManager.h"
#include "game/tutorial/EductionAimManager.h"
#include "game/tutorial/Finger.h"
#include "game/tutorial/GuideCompass.h"
#include "game/tutorial/HelperPointer.h"
#include "game/tutorial/TutorialPointer.h"
#include "game/ui/MoveToEndOfHierarchy.h"
#include "game/ui/UIManager.h"
#include "game/ui/WidgetBuilders.h"

#include <string>

namespace TutorialBuilder {
namespace {

const hf::Color kPanel{0.08f, 0.07f, 0.05f, 0.82f};
const hf::Color kGuide{1.f, 0.84f, 0.2f, 1.f};

FarmLevel* Level(hf::Scene& scene) { return scene.FindObjectOfType<FarmLevel>(true); }

// The crop's enum value is its index into gardenBedSites, so the two orders must match: value 2
// takes the third site, and with only two sites it gives null. A negative value becomes a huge
// size_t and fails the same range check. A missing level, an empty site or a site without a
// GardenBed gives null too, so callers have to test the result.
GardenBed* BedOf(hf::Scene& scene, VegetablesType crop) {
    auto* level = Level(scene);
    const auto i = static_cast<std::size_t>(crop);
    if (!level || i >= level->gardenBedSites.size()) return nullptr;
    auto* site = level->gardenBedSites[i].Get();
    return site ? site->GetComponent<GardenBed>() : nullptr;
}

// A text panel of the tutorial, low in the middle of the screen between the joystick and the
// buttons, where the battle's banners and the clock leave it room.
hf::GameObject* Panel(hf::Scene& scene, hf::Transform& hud, const std::string& id, const std::string& text, float y = 150.f) {
    // The object is returned switched on, unlike the ones Pointer and MakeFinger make.
    auto* p = scene.CreateGameObject(id, &hud)->AddComponent<hf::Panel>();
    p->Place({0.5f, 0.f}, {0.f, y}, {600.f, 104.f});
    p->color = kPanel;
    // The plain id is kept for the text below; the suffix keeps the two widgets' ids apart.
    p->id = id + ".panel";
    auto* t = Widgets::MakeText(scene, p->transform(), "Text", text, {0.5f, 0.5f}, {0.f, 0.f}, {580.f, 96.f}, 24.f);
    t->id = id;
    t->color = kGuide;
    return &p->gameObject();
}

// Makes a "V" on the HUD with a WorldAnchor and a distance text, and tells the TutorialPointer
// what to point at. The distance text is a child of the mark, so both show and hide together.
TutorialPointer* Pointer(hf::Scene& scene, hf::Transform& hud, const std::string& name, const PointerPlace& place) {
    auto* mark = Widgets::MakeText(scene, hud, name, "V", {0.f, 1.f}, {0.f, 0.f}, {80.f, 60.f}, 56.f);
    mark->id = name;
    mark->color = kGuide;
    auto* pointer = mark->gameObject().AddComponent<TutorialPointer>();
    auto* anchor = mark->gameObject().AddComponent<hf::WorldAnchor>();
    anchor->maxDistance = 400.f;
    pointer->anchor = anchor;
    auto* distance = Widgets::MakeText(scene, mark->transform(), "Distance", "", {0.5f, 1.f}, {0.f, 18.f}, {120.f, 30.f}, 22.f);
    distance->color = kGuide;
    pointer->distanceText = distance;
    // A bed or the shop is a fixed target and is stored now. If it is not found, the pointer is
    // still made and returned, only without that target.
    switch (place.at) {
        case PointerPlace::At::Bed:
            if (auto* bed = BedOf(scene, place.crop)) pointer->target = &bed->gameObject();
            break;
        case PointerPlace::At::Vegetable:
            pointer->height = 1.f;
            // Vegetables get taken during play, so the target is searched for on each call: the
            // first one in the bed not yet taken, or null when none is left. The function outlives
            // this build, so it holds the bed by handle and tests it before use.
            pointer->findTarget = [bed = hf::Handle<GardenBed>(BedOf(scene, place.crop))]() -> hf::GameObject* {
                if (auto* b = bed.Get())
                    for (auto& v : b->_vegetables)
                        if (v && !v->istaken) return &v->gameObject();
                return nullptr;
            };
            break;
        case PointerPlace::At::Shop:
            if (auto* level = Level(scene)) pointer->target = level->shopZone;
            break;
    }
    // Starts hidden; the course decides when a pointer shows.
    mark->gameObject().SetActive(false);
    return pointer;
}

// The post is a child of the shop zone, so its position is relative to the zone. Without a level
// or a shop zone there is no post, and the manager's shopMark is null.
hf::GameObject* ShopMark(hf::Scene& scene) {
    auto* level = Level(scene);
    auto* zone = level ? level->shopZone.Get() : nullptr;
    if (!zone) return nullptr;
    // A tall yellow post at the shop door, seen from across the farm.
    auto* mark = MakePrimitivePart(scene, zone->transform(), "ShopMark", hf::PrimitiveMesh::Cylinder, {0.f, 2.5f, 0.f},
                                   {0.3f, 5.f, 0.3f}, kGuide);
    return mark;
}

// Makes the yellow "TAP" square that a course moves over its buttons. The rest position is
// measured in the parent's space, so the same numbers land elsewhere under the shop window than
// under the HUD. The label is a child and travels with the square.
Finger* MakeFinger(hf::Scene& scene, hf::Transform& parent, const std::string& name, glm::vec2 rest) {
    auto* image = scene.CreateGameObject(name, &parent)->AddComponent<hf::Image>();
    image->Place({0.f, 0.f}, rest, {64.f, 64.f});
    image->id = name;
    image->color = kGuide;
    image->sliced = true;
    auto* label = Widgets::MakeText(scene, image->transform(), "Tap", "TAP", {0.5f, 0.5f}, {0.f, 0.f}, {64.f, 30.f}, 20.f);
    label->color = {0.1f, 0.08f, 0.04f, 1.f};
    auto* finger = image->gameObject().AddComponent<Finger>();
    finger->widget = image;
    // Over the buttons and cards it points at, which may be made after it.
    image->gameObject().AddComponent<MoveToEndOfHierarchy>();
    image->gameObject().SetActive(false);
    return finger;
}

// Fills the EducationManager in a fixed order: the steps' panels and pointers first, then the
// chain zones, which refer back to those pointers.
void BuildFarmCourse(hf::Scene& scene, hf::Transform& hud, const TutorialData& data, SceneLinks& links) {
    auto* manager = scene.CreateGameObject("EducationManager")->AddComponent<EducationManager>();
    // Panel i and pointer i belong to step i, so both lists grow together. Their ids end in the
    // index: two steps give educationPanels0 and educationPanels1.
    for (std::size_t i = 0; i < data.steps.size(); ++i) {
        const std::string n = std::to_string(i);
        manager->educationPanels.emplace_back(Panel(scene, hud, "EducationManager.educationPanels" + n, data.steps[i].panel));
        manager->itemPointers.emplace_back(Pointer(scene, hud, "EducationManager.itemPointers" + n, data.steps[i].pointer));
    }
    // Each link becomes a trigger box in the world that joins a step's pointer to a second pointer
    // made just for the link.
    for (std::size_t i = 0; i < data.chain.size(); ++i) {
        const auto& link = data.chain[i];
        auto* zone = scene.CreateGameObject("HelperPointer" + std::to_string(i));
        zone->transform().localPosition = link.center;
        auto* box = zone->AddComponent<hf::BoxCollider>();
        box->size = link.size;
        box->isTrigger = true;
        auto* helper = zone->AddComponent<HelperPointer>();
        // link.from is a step index and has to be below the number of steps, as itemPointers holds
        // one entry for each.
        helper->pointer = manager->itemPointers[static_cast<std::size_t>(link.from)];
        helper->nextitemPointer = Pointer(scene, hud, "HelperPointer" + std::to_string(i) + ".nextitemPointer", link.next);
    }
    // Crops without a bed are skipped, so _gardenBeds can be shorter than ripeBeds and its indexes
    // need not match.
    for (VegetablesType crop : data.ripeBeds)
        if (auto* bed = BedOf(scene, crop)) manager->_gardenBeds.emplace_back(bed);
    manager->shopMark = ShopMark(scene);
    if (auto* level = Level(scene); level && level->shopZone)
        manager->shopZone = level->shopZone->GetComponent<hf::BoxCollider>();

    // The garden timers show once the course is over.
    links.Add(manager->OnEducationFinished.Subscribe([&scene] {
        // The view is looked up when the event fires, not now, so it may be created after this
        // build. The scene is captured by reference and must outlive the subscription.
        if (auto* view = scene.FindObjectOfType<GrownTimerView>(true)) view->gameObject().SetActive(true);
    }));

    auto* compassPanel = scene.CreateGameObject("Compass", &hud)->AddComponent<hf::Panel>();
    compassPanel->Place({0.5f, 1.f}, {0.f, -226.f}, {240.f, 44.f});
    compassPanel->color = kPanel;
    compassPanel->id = "Compass";
    auto* compass = compassPanel->gameObject().AddComponent<GuideCompass>();
    compass->panel = &compassPanel->gameObject();
    compass->arrowText = Widgets::MakeText(scene, compassPanel->transform(), "Reading", "", {0.5f, 0.5f}, {0.f, 0.f}, {230.f, 40.f}, 28.f);
    compass->arrowText->id = "Compass.arrow";
    compass->arrowText->color = kGuide;
}

// Puts the shop course on the shop window itself, with its finger as a child, so both go on and
// off with the window. Without a ShopManager or a window there is no shop course.
void BuildShopCourse(hf::Scene& scene, const TutorialData& data, UIManager* ui) {
    auto* shop = scene.FindObjectOfType<ShopManager>(true);
    auto* window = scene.Find("ShopWindow", true);
    if (!shop || !window) return;
    auto* course = window->AddComponent<EducationShopManager>();
    course->finger = MakeFinger(scene, window->transform(), "EducationShopManager.finger", {640.f, 60.f});
    course->moveDuration = data.shopMoveDuration;
    // The buttons are copied from the shop at this moment, so the shop must have them set already;
    // later changes there do not reach the course.
    course->sellButton = shop->sellNButton;
    course->buyButton = shop->buyNButton;
    course->sellallbutton = shop->sellAllButton;
    course->buyallbutton = shop->buyAllButton;
    course->buymenubutton = shop->buyTabButton;
    course->sellmenubutton = shop->sellTabButton;
    if (ui) course->closebutton = ui->closeShop;
}

// Makes the speed button, shares it between the UIManager and the course, and adds the finger and
// message. With no UIManager nothing is made, as it is the one that shows the button.
void BuildSpeedUpCourse(hf::Scene& scene, hf::Transform& hud, const TutorialData& data, UIManager* ui, SceneLinks& links) {
    if (!ui) return;
    auto* button = Widgets::MakeButton(scene, hud, "UIManager.speedButton", ">>", {1.f, 1.f}, {-130.f, -48.f}, {80.f, 64.f});
    ui->speedButton = button;
    auto* holder = scene.CreateGameObject("EducationSpeedUpManager", &hud);
    auto* course = holder->AddComponent<EducationSpeedUpManager>();
    course->finger = MakeFinger(scene, hud, "EducationSpeedUpManager.finger", {640.f, 200.f});
    course->speedUpButton = button;
    course->moveDuration = data.speedMoveDuration;
    course->message = Panel(scene, hud, "EducationSpeedUpManager.message", data.speedMessage);
    // All three pieces leave the screen on death, including the button, which is not part of the
    // lesson alone.
    for (hf::GameObject* o : {&button->gameObject(), &course->finger->gameObject(), course->message.Get()})
        ui->hideOnDeath.emplace_back(o);
    // The event is static and so is not tied to this scene. The subscription is therefore kept in
    // links, and the UIManager is held by handle and tested before the call.
    links.Add(EducationShopManager::onShowEducationSpeed.Subscribe([ui = hf::Handle<UIManager>(ui)] {
        if (auto* u = ui.Get()) u->ShowButtonEmmidatly();
    }));
}

// Unlike the speed-up course, this one is built without a UIManager too; only the hiding on death
// is then left out. The aim button is also optional.
void BuildAimCourse(hf::Scene& scene, hf::Transform& hud, const TutorialData& data, UIManager* ui) {
    auto* holder = scene.CreateGameObject("EductionAimManager", &hud);
    auto* course = holder->AddComponent<EductionAimManager>();
    course->finger = MakeFinger(scene, hud, "EductionAimManager.finger", {640.f, 200.f});
    course->moveDuration = data.aimMoveDuration;
    course->delay = data.aimDelay;
    // At the foot of the screen: the battle is on while it shows.
    course->aimInfo = Panel(scene, hud, "EductionAimManager.aimInfo", data.aimInfo, 62.f);
    if (auto* aim = scene.Find("AimButton", true)) course->aimButton = aim->GetComponent<hf::Widget>();
    // A lesson on aiming is no use to a dead player, and would sit over the death's fade.
    if (ui) {
        ui->hideOnDeath.emplace_back(&course->finger->gameObject());
        ui->hideOnDeath.emplace_back(course->aimInfo);
    }
}

}  // namespace

// Without a HUD there is nothing to attach to, so no course is built at all. The UIManager may be
// null, and each builder that takes it tests for that.
void Build(hf::Scene& scene, const GameContent& content) {
    auto* hudObject = scene.Find("HUD", true);
    if (!hudObject) return;
    auto& hud = hudObject->transform();
    auto* ui = scene.FindObjectOfType<UIManager>(true);
    // Sits on the HUD object so that the subscriptions share the HUD's lifetime.
    auto* links = hudObject->AddComponent<SceneLinks>();
    BuildFarmCourse(scene, hud, content.tutorial, *links);
    BuildShopCourse(scene, content.tutorial, ui);
    BuildSpeedUpCourse(scene, hud, content.tutorial, ui, *links);
    BuildAimCourse(scene, hud, content.tutorial, ui);
}

}  // namespace TutorialBuilder
