/*
 * Builds the forest survival mode: its manager and reward spawner, windows, entrance zone, leaving
 * volume, transporter and the arrow home. Helpers first turn plain content data into level data
 * with templates in place of names, and Build then connects the objects to each other. The level
 * is required, and without it nothing is built; the player and the day clock are optional and only
 * their links are skipped. Links between subsystems are event subscriptions kept by a SceneLinks
 * on the manager's object, with handles in the callbacks.
 */
#include "game/scenes/SurvivalBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/clock/DayNightManager.h"
#include "game/economy/MoneyItem.h"
#include "game/flow/Player.h"
#include "game/level/FarmLevel.h"
#include "game/player/InventoryManager.h"
#include "game/player/PlayerInstance.h"
#include "game/player/TPSController.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/SceneLinks.h"
#include "game/survival/AllEnemiesKilledWindow.h"
#include "game/survival/CollectibleItemSpawner.h"
#include "game/survival/ExitForestZone.h"
#include "game/survival/PlayerTransporter.h"
#include "game/survival/RotatingItem.h"
#include "game/survival/SurvivalModeManager.h"
#include "game/survival/SurvivalModeWelcomeWindow.h"
#include "game/survival/SurvivalModeZonePoint.h"
#include "game/survival/TrySurvivalModeWindow.h"
#include "game/ui/WidgetBuilders.h"
#include "game/ui/pointers/ArrowPosition.h"
#include "game/weapons/PickupTemplates.h"
#include "game/zombies/ZombieTemplates.h"

#include <string>

namespace SurvivalBuilder {
namespace {

constexpr int kWindowsSortOrder = 20;        // over the HUD and its banners, under the window manager's
constexpr float kItemBody = 0.3f;            // m, the solid box a reward item lands on
constexpr float kForestVolumeMargin = 1.5f;  // m beyond the forest fence, so the front barrier is clear of a leaving player

// Gives null both for a kind the content does not know and for one whose template is not
// registered. Zombie templates therefore have to be registered before the level data is made.
const hf::Template* ZombieTemplate(const std::string& kind) {
    const ZombieKind* k = GameContent::Get().zombies.Kind(kind);
    return k ? hf::Resources::FindTemplate(ZombieTemplates::PathOf(*k)) : nullptr;
}

// A pickup that lands, rises and spins at the collection point.
hf::Template Floating(hf::Template pickup, const std::string& name, int amount) {
    // The lambda keeps its own copy of the pickup, builds that first and then adds physics to the
    // result. The base template stays as it was for ordinary drops.
    return {name, [pickup, name, amount](hf::Scene& scene, hf::Transform* parent) {
                hf::GameObject* o = pickup.build(scene, parent);
                o->name = name;
                // Only an object with a MoneyItem uses the amount, which is why the ammo reward
                // can pass 0.
                if (auto* coin = o->GetComponent<MoneyItem>()) coin->Setup(amount);
                auto* box = o->AddComponent<hf::BoxCollider>();
                // Raised by half its height so that the box covers 0 to 0.3 m above the object's
                // origin and the item rests on the ground instead of sinking in.
                box->center = {0.f, kItemBody * 0.5f, 0.f};
                box->size = glm::vec3(kItemBody);
                auto* body = o->AddComponent<hf::Rigidbody>();
                body->mass = 0.5f;
                // Collisions must not tip the item over; RotatingItem gets the body to work with.
                body->freezeRotation = true;
                o->AddComponent<Utility::RotatingItem>()->_rigidbody = body;
                return o;
            }};
}

// Count and amount are different things: count goes into ResCount, amount into the item itself.
// Money with count 5 and amount 10 gives ResCount 5 and a template "RewardMoney10" whose coin is
// set up with 10. The amount is part of the name, so rewards of different sizes can be told apart.
Reward::ResourceRewardData RewardOf(const SurvivalReward& r, const WeaponsData& weapons) {
    Reward::ResourceRewardData data;
    data.ResCount = r.count;
    if (r.kind == SurvivalReward::Kind::Money) {
        data.ResourceTemplate = Floating(CoinTemplate(), "RewardMoney" + std::to_string(r.amount), r.amount);
    } else {
        const WeaponsData::AmmoDrop drop{r.weapon, r.amount};
        data.ResourceTemplate = Floating(AmmoBoxTemplate(drop, weapons.Of(r.weapon)),
                                         "RewardAmmo" + std::string(EnumName(r.weapon)) + std::to_string(r.amount), 0);
    }
    return data;
}

// Replaces kind names by template pointers and keeps the order of waves, timed enemies and
// rewards. An unknown kind is not dropped: it leaves a null pointer in the list. Enemy templates
// are pointed to, not copied, so they must stay registered while the level is in use.
Develop::Data::LevelData LevelOf(const SurvivalData& d, const GameContent& content) {
    Develop::Data::LevelData level;
    for (const auto& kind : d.enemyTemplates) level._enemyTemplates.push_back(ZombieTemplate(kind));
    for (const auto& w : d.waves) {
        Develop::Data::WavesData wave;
        wave.Duration = w.duration;
        wave.TotalEnemyCount = w.totalEnemyCount;
        for (const auto& t : w.timed) wave.TimedEnemies.push_back({t.boss, t.spawnTime, t.count, ZombieTemplate(t.kind)});
        level._wavesData.push_back(std::move(wave));
    }
    for (const auto& r : d.rewards) level._rewards.push_back(RewardOf(r, content.weapons));
    return level;
}

// A line of text on a dark strip, shown while the player stands at the entrance.
hf::GameObject* Notice(hf::Scene& scene, hf::Transform& parent, const std::string& id, const std::string& text) {
    // The strip is named after the id, but the widget id goes to the text. Both notices of the
    // entrance use this same place.
    auto* strip = scene.CreateGameObject(id, &parent)->AddComponent<hf::Panel>();
    strip->Place({0.5f, 0.f}, {0.f, 250.f}, {760.f, 64.f});
    strip->color = {0.08f, 0.05f, 0.03f, 0.7f};
    auto* line = Widgets::MakeText(scene, strip->transform(), "Text", text, {0.5f, 0.5f}, {0.f, 0.f}, {740.f, 56.f}, 26.f);
    line->id = id;
    line->color = {1.f, 0.86f, 0.5f, 1.f};
    // Hidden until its holder activates it; the text is a child and follows.
    strip->gameObject().SetActive(false);
    return &strip->gameObject();
}

// The centre goes into the object's position and the box keeps its own centre, so the two are not
// added twice. As a trigger it reports bodies without stopping them.
hf::GameObject* Volume(hf::Scene& scene, const std::string& name, glm::vec3 center, glm::vec3 size) {
    auto* o = scene.CreateGameObject(name);
    o->transform().localPosition = center;
    auto* box = o->AddComponent<hf::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return o;
}

// A flat arrowhead over the player's head, out of sight until a passed run shows the way home.
ArrowPosition* HomeArrow(hf::Scene& scene, hf::Transform& player, const HomeArrowData& d) {
    // The pivot is a child of the player and moves along. ArrowPosition sits on it, while the head
    // below carries the fixed turn and scale, so the two rotations do not mix.
    auto* pivot = scene.CreateGameObject("HomeArrow", &player);
    pivot->transform().localPosition = {0.f, d.height, 0.f};
    auto* head = scene.CreateGameObject("Arrow", &pivot->transform());
    // The cone's tip points up; turned to point forward, and flattened.
    head->transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
    // Dividing by the mesh's own size makes the numbers metres: 0.7 wide, 0.7 long, 0.12 thick.
    // Scale applies before the turn, so the thin local z ends up vertical and the arrow lies flat.
    head->transform().localScale = glm::vec3(0.7f, 0.7f, 0.12f) / hf::PrimitiveSize(hf::PrimitiveMesh::Cone);
    auto* r = head->AddComponent<hf::MeshRenderer>();
    r->mesh = hf::PrimitiveMesh::Cone;
    r->color = {1.f, 0.82f, 0.2f, 1.f};
    auto* arrow = pivot->AddComponent<ArrowPosition>();
    arrow->waypoints = d.waypoints;
    arrow->changedistance = d.changedistance;
    arrow->arrow = head;
    pivot->SetActive(false);
    return arrow;
}

}  // namespace

// Needs the level, and should follow the building of the player and the day clock, which are
// looked up once here.
void Build(hf::Scene& scene) {
    const GameContent& content = GameContent::Get();
    const SurvivalData& data = content.survival;
    FarmLevel* level = scene.FindObjectOfType<FarmLevel>(true);
    if (!level) {
        hf::Log::Warning("SurvivalModeManager: the scene has no level, so no forest");
        return;
    }

    auto* managerObject = scene.CreateGameObject("SurvivalModeManager");
    auto* manager = managerObject->AddComponent<Managers::SurvivalModeManager>();
    auto* spawner = managerObject->AddComponent<Managers::CollectibleItemSpawner>();
    spawner->_spawnRadius = data.spawnRadius;
    spawner->_spawnInterval = data.spawnInterval;
    manager->_levelData = LevelOf(data, content);
    manager->_spawnPoints = level->forestSpawnPoints;
    manager->_itemSpawner = spawner;
    manager->_collectibleSpawnPoint = level->forestRewardPoint;
    // May be null. Then the manager and the transporter get no player and no arrow is made, but
    // the rest is still built.
    auto* player = scene.FindObjectOfType<Player>(true);
    if (player) manager->_player = &player->gameObject();

    auto* canvas = Widgets::MakeCanvas(scene, "SurvivalWindows", kWindowsSortOrder);
    auto& root = canvas->transform();
    auto* welcome = UI::SurvivalModeWelcomeWindow::Build(scene, root);
    auto* tryWindow = UI::TrySurvivalModeWindow::Build(scene, root);
    auto* allKilled = UI::AllEnemiesKilledWindow::Build(scene, root);

    // The level must have an entrance zone, as the component is added to that object directly.
    hf::GameObject* entrance = level->forestEntranceZone.Get();
    auto* zone = entrance->AddComponent<Managers::SurvivalModeZonePoint>();
    zone->_survivalModeWelcomeWindow = welcome;
    zone->_backBorder = level->forestBackBorder;
    zone->_frontBorder = level->forestFrontBorder;
    zone->_killAllEnemiesWindow = Notice(scene, root, "SurvivalModeZonePoint._killAllEnemiesWindow",
                                         "Kill every zombie of the forest first: the way home stays shut until then");
    zone->_buyRevolverWindow = Notice(scene, root, "SurvivalModeZonePoint._buyRevolverWindow",
                                      "The forest is for revolver owners: get one in the shop first");
    zone->_allEnemiesKilledWindow = allKilled;
    zone->_dayNightManager = scene.FindObjectOfType<DayNightManager>(true);
    zone->_survivalModeManager = manager;
    zone->_inventoryManager = scene.FindObjectOfType<InventoryManager>(true);
    // The window, the manager and the zone refer to each other, so these two links can be set only
    // now that the zone exists.
    welcome->_survivalModeZonePoint = zone;
    manager->_zonePoint = zone;
    // The forest stands closed until a run opens it.
    if (auto* front = level->forestFrontBorder.Get()) front->SetActive(true);

    const FenceData& fence = content.farm.forest.fence;
    // The margin counts at both ends. For a fence 2 m high the volume is 5 m high with its centre
    // at 1, covering -1.5 to 3.5.
    const float height = fence.height + 2.f * kForestVolumeMargin;
    // The fence is laid out on the ground plane, so its y becomes the world's z. A fence of 20 by
    // 30 m gives a volume of 23 by 33.
    auto* forest = Volume(scene, "ExitForestZone", {fence.center.x, height * 0.5f - kForestVolumeMargin, fence.center.y},
                          {fence.size.x + 2.f * kForestVolumeMargin, height, fence.size.y + 2.f * kForestVolumeMargin});
    forest->AddComponent<Managers::ExitForestZone>()->_survivalModeZonePoint = zone;

    auto* transporter = scene.CreateGameObject("PlayerTransporter")->AddComponent<Managers::PlayerTransporter>();
    // An empty object serves as the marker: its position and its yaw about the vertical axis both
    // come from the content.
    auto* start = scene.CreateGameObject("SurvivalModeStartPoint");
    start->transform().localPosition = data.startPoint;
    start->transform().SetLocalEulerAngles({0.f, data.startYaw, 0.f});
    transporter->_survivalModeStartPoint = start;
    if (player) {
        transporter->_player = player->gameObject().GetComponent<PlayerInstance>();
        transporter->_tpsController = player->gameObject().GetComponent<TPSController>();
    }
    tryWindow->_playerTransporter = transporter;

    // Sits on the manager's object, so the subscriptions below end together with it.
    auto* links = managerObject->AddComponent<SceneLinks>();
    if (player) {
        // The arrow is a child of the player and may go before the manager does; the handle then
        // gives null and the callback does nothing.
        hf::Handle<ArrowPosition> home(HomeArrow(scene, player->transform(), data.homeArrow));
        links->Add(manager->OnLevelPassed.Subscribe([home] {
            if (auto* a = home.Get()) {
                // The pivot was switched off when built, so it is switched on before the restart.
                a->gameObject().SetActive(true);
                a->Restart();
            }
        }));
    }

    // The clock offers the trip and the window shows it, without either knowing the other. With no
    // clock in the scene nothing here opens that window.
    if (auto* clock = scene.FindObjectOfType<DayNightManager>(true)) {
        hf::Handle<UI::TrySurvivalModeWindow> offer(tryWindow);
        links->Add(clock->survivalOffer.Subscribe([offer] {
            if (auto* w = offer.Get()) w->Show();
        }));
    }
}

}  // namespace SurvivalBuilder
