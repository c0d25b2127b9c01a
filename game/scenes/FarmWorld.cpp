/*
 * Builds the physical side of the farm from GameContent: render settings, level, player, weapon
 * drops, animals and camera, and separately the sky with its lights, sounds and lens flare. Build
 * comes first, and BuildSky runs later because it needs the clock, which is created with the HUD.
 * The sun made in BuildSky is shared by the sky component and the flare controller.
 */
#include "game/scenes/FarmWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/SceneLinks.h"
#include "game/clock/DayNightManager.h"
#include "game/clock/AudioEnviroment.h"
#include "game/clock/DayNightSky.h"
#include "game/clock/LensFlareController.h"
#include "game/shop/ShopManager.h"
#include "game/level/FarmLevel.h"
#include "game/player/CameraShake.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/ui/WidgetBuilders.h"
#include "game/scenes/AnimalsBuilder.h"
#include "game/scenes/ArsenalBuilder.h"

#include <glm/gtc/quaternion.hpp>

namespace FarmWorld {
namespace {
// Lower than the HUD canvas, which uses 10.
constexpr int kFlareSortOrder = 5;
}  // namespace

void Build(hf::Scene& scene) {
    const GameContent& content = GameContent::Get();
    const FarmLayout& layout = content.farm;
    // The settings are global, so they are reset first; otherwise values from an earlier scene
    // that are not set below would carry over.
    hf::RenderSettings::Current() = {};
    hf::RenderSettings::Current().skyColor = layout.skyColor;
    // A density of 0 turns fog off, and a value above 0, such as 0.01, turns it on.
    hf::RenderSettings::Current().fog = layout.fogDensity > 0.f;
    hf::RenderSettings::Current().fogColor = layout.fogColor;
    hf::RenderSettings::Current().fogDensity = layout.fogDensity;

    FarmLevel::Build(scene, layout);

    // The player is built before the animals, which take it by reference.
    hf::GameObject* player = PlayerBuilder::BuildPlayer(scene, content, layout.playerStart, layout.playerYaw);
    Arsenal::BuildDrops(scene, content.weapons);
    AnimalsBuilder::Build(scene, content.animals, *player);

    // Behind the player's shoulder; the movement controller takes the camera over from here.
    const glm::quat facing = hf::Transform::FromEuler({0.f, layout.playerYaw, 0.f});
    auto* cameraObject = scene.CreateGameObject("MainCamera");
    cameraObject->tag = "MainCamera";
    // The offset is turned by the player's yaw, so the camera keeps its place relative to the
    // player whichever way the start faces. With a start of (10, 0, 5), an offset of (0.5, 2, -4)
    // and half a turn of yaw, it stands at (9.5, 2, 9).
    cameraObject->transform().localPosition = layout.playerStart + facing * layout.cameraOffset;
    cameraObject->transform().LookAt(layout.playerStart + facing * layout.cameraLookAt);
    cameraObject->AddComponent<hf::Camera>();
    cameraObject->AddComponent<CameraShake>()->Configure(content.player.cameraShake);
}

void BuildHud(hf::Scene& scene, hf::Transform& hud) { PlayerBuilder::BuildHud(scene, hud, GameContent::Get()); }

void BuildSky(hf::Scene& scene, DayNightManager& clock) {
    // The sun goes first among the lights and alone casts the shadow.
    auto* sun = scene.CreateGameObject("Sun")->AddComponent<hf::Light>();
    auto* moon = scene.CreateGameObject("Moon")->AddComponent<hf::Light>();
    moon->shadows = false;

    auto* skyObject = scene.CreateGameObject("DayNightSky");
    auto* sky = skyObject->AddComponent<DayNightSky>();
    const SkyData& look = GameContent::Get().sky;
    sky->Configure(look);
    sky->timeController = &clock;
    sky->sunLight = sun;
    sky->moonLight = moon;
    // onFirstVisit is a static event, so the subscription is held by SceneLinks on the same object
    // as the sky it captures. StartUpdate is called when that event fires.
    skyObject->AddComponent<SceneLinks>()->Add(ShopManager::onFirstVisit.Subscribe([sky] { sky->StartUpdate(); }));

    auto* ambience = scene.CreateGameObject("AudioEnviroment", &skyObject->transform())->AddComponent<AudioEnviroment>();
    ambience->dayNight = sky;
    // Makes a named child of the ambience object with its own audio source, one for each sound.
    auto source = [&](const char* name) { return scene.CreateGameObject(name, &ambience->transform())->AddComponent<hf::AudioSource>(); };
    ambience->dayAudio = source("DayAudio");
    ambience->nightAudio = source("NightAudio");
    ambience->nightStartAudio = source("NightStartAudio");

    // Under the HUD, so the controls stay clear of it.
    auto* flareCanvas = Widgets::MakeCanvas(scene, "LensFlare", kFlareSortOrder);
    auto* flare = flareCanvas->gameObject().AddComponent<LensFlareController>();
    flare->sunLight = sun;
    auto* layer = scene.CreateGameObject("FlareLayer", &flareCanvas->transform());
    flare->flareLayer = layer;
    flare->fullIntensity = look.flareFullIntensity;
    for (const SkyData::FlareGlow& g : look.flare) {
        auto* image = scene.CreateGameObject("Glow", &layer->transform())->AddComponent<hf::Image>();
        // The glows all start at the same corner; each one's along value and colour go to the
        // flare controller together with its image.
        image->Place({0.f, 1.f}, {0.f, 0.f}, {g.size, g.size});
        image->glow = true;
        flare->glows.push_back({image, g.along, g.color});
    }
}

}  // namespace FarmWorld
