#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/clock/DayNightManager.h"
#include "game/clock/TimeStarter.h"
#include "game/content/GameContent.h"
#include "game/core/CreativeManager.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/core/SaveManager.h"
#include "game/core/UiInstaller.h"
#include "game/core/VersionManager.h"
#include "game/economy/MoneyManager.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/Scenes.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/ui/ClickRelay.h"
#include "game/ui/CoffeeBreakWindow.h"
#include "game/ui/UIManager.h"

#include "engine/core/Resources.h"

namespace Scenes {
namespace {

hf::GameObject* Primitive(hf::Scene& scene, const char* name, hf::PrimitiveMesh mesh, glm::vec3 position, glm::vec3 scale,
                          hf::Color color) {
    auto* o = scene.CreateGameObject(name);
    o->transform().localPosition = position;
    o->transform().localScale = scale;
    auto* r = o->AddComponent<hf::MeshRenderer>();
    r->mesh = mesh;
    r->color = color;
    return o;
}

void BuildWorld(hf::Scene& scene) {
    hf::RenderSettings::Reset();
    hf::RenderSettings::skyColor = {0.55f, 0.74f, 0.92f, 1.f};
    hf::RenderSettings::fog = true;
    hf::RenderSettings::fogColor = {0.62f, 0.76f, 0.9f, 1.f};
    hf::RenderSettings::fogDensity = 0.006f;

    Primitive(scene, "Ground", hf::PrimitiveMesh::Plane, {0.f, 0.f, 0.f}, {16.f, 1.f, 16.f}, {0.36f, 0.55f, 0.24f, 1.f});
    Primitive(scene, "House", hf::PrimitiveMesh::Box, {-9.f, 2.f, 14.f}, {8.f, 4.f, 6.f}, {0.72f, 0.52f, 0.36f, 1.f});
    auto* roof = Primitive(scene, "HouseRoof", hf::PrimitiveMesh::Cone, {-9.f, 5.2f, 14.f}, {10.f, 2.4f, 8.f},
                           {0.55f, 0.2f, 0.16f, 1.f});
    roof->transform().SetLocalEulerAngles({0.f, 45.f, 0.f});
    Primitive(scene, "Barn", hf::PrimitiveMesh::Box, {11.f, 2.5f, 18.f}, {7.f, 5.f, 9.f}, {0.62f, 0.18f, 0.14f, 1.f});

    auto* sun = scene.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({50.f, -30.f, 0.f});
    sun->AddComponent<hf::Light>()->intensity = 1.1f;

    auto* player = scene.CreateGameObject("Player");
    player->tag = "Player";
    player->transform().localPosition = {0.f, 1.f, 0.f};
    auto* body = scene.CreateGameObject("Body", &player->transform());
    body->transform().localScale = {0.8f, 0.9f, 0.8f};
    auto* bodyRenderer = body->AddComponent<hf::MeshRenderer>();
    bodyRenderer->mesh = hf::PrimitiveMesh::Capsule;
    bodyRenderer->color = {0.25f, 0.38f, 0.7f, 1.f};
    auto* marker = scene.CreateGameObject("Marker", &player->transform());
    marker->transform().localPosition = {0.f, 2.4f, 0.f};
    marker->transform().localScale = {0.3f, 0.3f, 0.3f};
    marker->AddComponent<hf::MeshRenderer>()->mesh = hf::PrimitiveMesh::Sphere;
    player->AddComponent<Player>()->marker = marker;

    auto* cameraObject = scene.CreateGameObject("MainCamera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().localPosition = {0.f, 3.2f, -6.5f};
    cameraObject->transform().LookAt({0.f, 1.4f, 2.f});
    cameraObject->AddComponent<hf::Camera>();
}

void BuildManagers(hf::Scene& scene) {
    scene.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
    scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    scene.CreateGameObject("CreativeManager")->AddComponent<Managers::CreativeManager>();
    scene.CreateGameObject("AnalyticsEventsManager")->AddComponent<AnalyticsEventsManager>();
    scene.CreateGameObject("MoneyManager")->AddComponent<MoneyManager>();
}

void BuildHud(hf::Scene& scene) {
    auto* canvas = MakeCanvas(scene, "HUD", 10);
    auto& hud = canvas->transform();
    auto* clockPanel = scene.CreateGameObject("ClockPanel", &hud)->AddComponent<hf::Panel>();
    clockPanel->Place({0.5f, 1.f}, {0.f, -48.f}, {300.f, 76.f});
    clockPanel->color = {0.f, 0.f, 0.f, 0.45f};
    auto* timeText = MakeText(scene, clockPanel->transform(), "TimeText", "08:00", {0.5f, 0.5f}, {-40.f, 0.f}, {160.f, 60.f}, 44.f);
    timeText->id = "DayNightManager.timeText";
    MakeText(scene, clockPanel->transform(), "DayLabel", "Day", {0.5f, 0.5f}, {70.f, 12.f}, {90.f, 30.f}, 20.f);
    auto* dayText = MakeText(scene, clockPanel->transform(), "DayText", "1", {0.5f, 0.5f}, {70.f, -14.f}, {90.f, 36.f}, 30.f);
    dayText->id = "DayNightManager.dayText";

    auto* version = MakeText(scene, hud, "Version", "", {1.f, 0.f}, {-90.f, 24.f}, {160.f, 30.f}, 18.f);
    version->id = "VersionManager._versionText";
    canvas->gameObject().AddComponent<VersionManager>()->_versionText = version;

    auto* coffeeTemplate = hf::Resources::FindTemplate("ui/CoffeeBreakWindow");
    auto* coffee = hf::Resources::Instantiate(*coffeeTemplate, scene, &hud)->GetComponent<CoffeeBreakWindow>();
    auto* ui = canvas->gameObject().AddComponent<UIManager>();
    ui->coffeeBreakWindow = coffee;

    // The start-the-day panel; shown by the HUD and the tutorial when they hold time.
    auto* starterPanel = MakePanel(scene, hud, "TimeStarter", {0.f, 0.f, 0.f, 0.35f});
    starterPanel->blocksPointer = true;
    auto* starter = starterPanel->gameObject().AddComponent<TimeStarter>();
    auto* startButton = MakeButton(scene, starterPanel->transform(), "TimeStarter.startButton", "Start the day", {0.5f, 0.5f},
                                   {0.f, 0.f}, {360.f, 90.f});
    auto* wiring = starterPanel->gameObject().AddComponent<ClickRelay>();
    wiring->Bind(startButton, [starter] { starter->StartTime(); });
    starterPanel->gameObject().SetActive(false);

    auto* clock = scene.CreateGameObject("DayNightManager")->AddComponent<DayNightManager>();
    clock->Configure(GameContent::Get().clock);
    clock->timeText = timeText;
    clock->dayText = dayText;
    clock->_uiManager = ui;
    clock->_coffeeBreakWindow = coffee;
}

}  // namespace

std::vector<hf::SceneManager::BuildStep> FarmSteps() {
    return {BuildWorld, BuildManagers, BuildHud, [](hf::Scene& scene) {
                UiInstaller(scene, "UiWindowsManager").InstallBindings(scene.services());
            }};
}

}  // namespace Scenes
