/*
 * Sets up the zombie side of the farm from the GameContent data. BuildZombies registers the zombie
 * templates, wraps each so that its zombies carry an EnemyPointer, and only then builds the parts
 * that use them. The waves keep template pointers for later spawning, while the first battle
 * instantiates its zombies at once and leaves them hidden in groups. The ambush figure is built
 * directly, without a template. Each builder fills a manager component with its data and its
 * banner or figure.
 */
#include "game/scenes/ZombieScene.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/scenes/GameContent.h"
#include "game/ui/Hider.h"
#include "game/level/FarmLevel.h"
#include "game/level/LevelMarkers.h"
#include "game/ui/WidgetBuilders.h"
#include "game/ui/pointers/EnemyPointer.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyOutlinerManager.h"
#include "game/zombies/FirstWaveData.h"
#include "game/zombies/FirstWaveZombie.h"
#include "game/zombies/Scrimer.h"
#include "game/zombies/ZombieManager.h"
#include "game/zombies/ZombieTemplates.h"

#include <string>

namespace {

constexpr int kBannerSortOrder = 11;  // over the HUD
constexpr float kWelldoneShows = 8.f;  // s the first battle's closing message stays

// Gives null for an unknown kind name as well as for a kind with no registered template. It needs
// the templates to be registered first.
const hf::Template* TemplateOf(const ZombiesData& data, const std::string& kindName) {
    const ZombieKind* kind = data.Kind(kindName);
    return kind ? hf::Resources::FindTemplate(ZombieTemplates::PathOf(*kind)) : nullptr;
}

// Makes a trigger box, so bodies pass through it and only the overlap is noticed. The caller adds
// the component that reacts.
hf::GameObject* Zone(hf::Scene& scene, const char* name, const ZoneData& zone) {
    auto* o = scene.CreateGameObject(name);
    o->transform().localPosition = zone.center;
    auto* box = o->AddComponent<hf::BoxCollider>();
    box->size = zone.size;
    box->isTrigger = true;
    return o;
}

// Fills the ZombieManager with waves, templates, banner and spawn points. The spawn points come
// last because they need the level; without one the rest is still in place.
void BuildWaves(hf::Scene& scene, const ZombiesData& data) {
    auto* manager = scene.CreateGameObject("ZombieManager")->AddComponent<ZombieManager>();
    manager->waves = data.waves;
    // A name that is not found still takes a slot, as null, so the indexes stay the same as in the
    // data.
    for (const auto& name : data.enemyTemplates) manager->enemyTemplates.push_back(TemplateOf(data, name));
    for (const auto& name : data.bossTemplates) manager->bossTemplates.push_back(TemplateOf(data, name));
    auto* canvas = Widgets::MakeCanvas(scene, "WaveBanner", kBannerSortOrder);
    auto* banner = scene.CreateGameObject("WaveMessage", &canvas->transform())->AddComponent<hf::Panel>();
    banner->Place({0.5f, 1.f}, {0.f, -140.f}, {420.f, 56.f});
    banner->color = {0.35f, 0.05f, 0.05f, 0.6f};
    banner->id = "WaveMessage";
    // The counter starts at 0 through the manager's own pattern, so the first text has the same
    // form as later ones.
    auto* left = Widgets::MakeText(scene, banner->transform(), "WaveText", hf::Format(ZombieManager::LeftPattern, 0), {0.5f, 0.5f}, {0.f, 0.f},
                                   {400.f, 40.f}, 26.f);
    left->id = "ZombieManager.waveText";
    banner->gameObject().SetActive(false);
    manager->waveMessage = &banner->gameObject();
    manager->waveText = left;
    const FarmLevel* level = scene.FindObjectOfType<FarmLevel>(true);
    if (!level) {
        hf::Log::Warning("ZombieManager: the scene has no level, so no spawn points");
        return;
    }
    for (const auto& point : level->zombieSpawnPoints) {
        // The marker on a point tells from which night it is open: openFromNight 3 gives {point,
        // 3}. A point without a marker gets 0.
        const SpawnPoint* marker = point ? point->GetComponent<SpawnPoint>() : nullptr;
        manager->spawnPoint.push_back({point, marker ? marker->openFromNight : 0});
    }
}

// Creates the whole first battle ahead of time, hidden: the groups with their zombies, and the
// opening and closing banners.
void BuildFirstBattle(hf::Scene& scene, const ZombiesData& data) {
    auto* battle = scene.CreateGameObject("FirstWaveZombie")->AddComponent<FirstWaveZombie>();
    const hf::Template* recruit = TemplateOf(data, data.firstBattle.kind);
    for (std::size_t i = 0; i < data.firstBattle.groups.size(); ++i) {
        const FirstBattleGroup& g = data.firstBattle.groups[i];
        auto* groupObject = scene.CreateGameObject("FirstWaveGroup" + std::to_string(i));
        groupObject->transform().localPosition = g.position;
        auto* group = groupObject->AddComponent<FirstWaveData>();
        for (const glm::vec3& offset : g.zombies) {
            hf::GameObject* zombie = hf::Resources::Instantiate(*recruit, scene, &groupObject->transform());
            // The offset is relative to the group: a group at (10, 0, 5) with an offset of (2, 0,
            // -1) puts the zombie at (12, 0, 4).
            zombie->transform().localPosition = offset;
            group->enemies.emplace_back(zombie->GetComponent<Enemy>());
        }
        // Switching off the group hides its zombies with it, so one call can bring the whole group
        // out later.
        groupObject->SetActive(false);
        battle->waveObjects.emplace_back(group);
    }
    // Must be set before the banner is made, as the counter's first text is formatted from it.
    battle->maxCount = data.firstBattle.Total();

    auto* canvas = Widgets::MakeCanvas(scene, "FirstBattleBanner", kBannerSortOrder);
    auto& root = canvas->transform();
    auto* protect = scene.CreateGameObject("ProtectMessage", &root)->AddComponent<hf::Panel>();
    protect->Place({0.5f, 1.f}, {0.f, -140.f}, {420.f, 86.f});
    protect->color = {0.35f, 0.05f, 0.05f, 0.6f};
    protect->id = "ProtectMessage";
    Widgets::MakeText(scene, protect->transform(), "ProtectTitle", "Protect the farm!", {0.5f, 0.5f}, {0.f, 16.f}, {400.f, 40.f}, 30.f);
    auto* counter = Widgets::MakeText(scene, protect->transform(), "ProtectText", hf::Format(FirstWaveZombie::CounterPattern, battle->maxCount),
                                     {0.5f, 0.5f}, {0.f, -22.f}, {400.f, 32.f}, 24.f);
    counter->id = "FirstWaveZombie.protectText";
    protect->gameObject().SetActive(false);
    // Takes the same place at the top of the screen as the protect banner, so the two are meant to
    // show one after the other. Both start hidden.
    auto* welldone = scene.CreateGameObject("WelldoneMessage", &root)->AddComponent<hf::Panel>();
    welldone->Place({0.5f, 1.f}, {0.f, -140.f}, {420.f, 70.f});
    welldone->color = {0.05f, 0.3f, 0.08f, 0.6f};
    welldone->id = "WelldoneMessage";
    auto* done = Widgets::MakeText(scene, welldone->transform(), "WelldoneText", "Well done! The farm is safe.", {0.5f, 0.5f}, {0.f, 0.f},
                                  {400.f, 40.f}, 26.f);
    done->id = "FirstWaveZombie.welldoneMessage";
    welldone->gameObject().AddComponent<Hider>()->timer = kWelldoneShows;
    welldone->gameObject().SetActive(false);
    battle->protectMessage = &protect->gameObject();
    battle->welldoneMessage = &welldone->gameObject();
    battle->protectText = counter;
}

// A two-state controller for the ambush figure, driven by one bool: true goes from Idle to Lunge,
// false goes back. The parameter's name must match the one the Scrimer sets on the animator.
std::shared_ptr<const hf::AnimatorController> LungeController() {
    auto c = std::make_shared<hf::AnimatorController>();
    c->AddParameter("isAttacking_2", hf::AnimatorParameterType::Bool);
    auto& base = c->AddLayer("Base");
    base.AddState({.name = "Idle", .clip = {.name = "Idle", .length = 2.2f}});
    // The clip does not loop, so a flag held longer than 1.3 s does not start the attack again.
    base.AddState({.name = "Lunge", .clip = {.name = "Attack", .length = 1.3f, .loop = false}});
    // The blend in is short, 0.05 s, so the lunge comes suddenly; the way back takes 0.3 s and
    // looks softer.
    base.AddTransition({.from = "Idle", .to = "Lunge", .conditions = {{"isAttacking_2", hf::AnimatorConditionMode::If}}, .duration = 0.05f});
    base.AddTransition({.from = "Lunge", .to = "Idle", .conditions = {{"isAttacking_2", hf::AnimatorConditionMode::IfNot}}, .duration = 0.3f});
    return c;
}

// The trigger volume and the figure are separate objects, so the player can set off the scare in
// one place and see it in another.
void BuildScrimer(hf::Scene& scene, const ZombiesData& data) {
    const ScrimerData& d = data.scrimer;
    auto* volume = Zone(scene, "Scrimer", d.zone);
    auto* scrimer = volume->AddComponent<Scrimer>();
    scrimer->fulltimer = d.fulltimer;
    auto* figureAt = scene.CreateGameObject("ScrimerFigure");
    figureAt->transform().localPosition = d.figure;
    figureAt->transform().SetLocalEulerAngles({0.f, d.figureYaw, 0.f});
    hf::GameObject* figure = ZombieTemplates::BuildFigure(scene, &figureAt->transform(), *data.Kind(d.kind), LungeController());
    scrimer->anim = figure->GetComponent<hf::Animator>();
    // The source sits on the figure and is fully spatial, so the sound comes from the figure and
    // not from the volume.
    auto* audio = figureAt->AddComponent<hf::AudioSource>();
    audio->spatialBlend = 1.f;
    scrimer->audio = audio;
}

}  // namespace

// The order matters: register, wrap, then build. Waves built before the wrapping would hold
// templates whose zombies get no pointer.
void BuildZombies(hf::Scene& scene) {
    const ZombiesData& data = GameContent::Get().zombies;
    ZombieTemplates::Register(data);
    // Every zombie out on the field is pointed at on the HUD.
    for (const auto& kind : data.kinds) {
        const std::string path = ZombieTemplates::PathOf(kind);
        // A copy, not a reference, because the next call registers a new template under the same
        // path.
        const hf::Template made = *hf::Resources::FindTemplate(path);
        // The new build function calls the old one and then adds the pointer. It captures the old
        // function by value, so it does not depend on the entry it replaces. A null result is
        // passed on as it is.
        hf::Resources::RegisterTemplate(path, {made.name, [build = made.build](hf::Scene& s, hf::Transform* parent) {
                                                   hf::GameObject* o = build(s, parent);
                                                   if (o) o->AddComponent<EnemyPointer>();
                                                   return o;
                                               }});
    }
    BuildWaves(scene, data);
    BuildFirstBattle(scene, data);
    Zone(scene, "EnemyOutlinerManager", data.outlineZone)->AddComponent<EnemyOutlinerManager>();
    BuildScrimer(scene, data);
}
