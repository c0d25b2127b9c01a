#include "game/scenes/FarmWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/scenes/GameContent.h"
#include "game/level/FarmLevel.h"
#include "game/player/CameraShake.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/scenes/ArsenalBuilder.h"

#include <glm/gtc/quaternion.hpp>

namespace FarmWorld {

void Build(hf::Scene& scene) {
    const GameContent& content = GameContent::Get();
    const FarmLayout& layout = content.farm;
    hf::RenderSettings::Current() = {};
    hf::RenderSettings::Current().skyColor = layout.skyColor;
    hf::RenderSettings::Current().fog = layout.fogDensity > 0.f;
    hf::RenderSettings::Current().fogColor = layout.fogColor;
    hf::RenderSettings::Current().fogDensity = layout.fogDensity;

    FarmLevel::Build(scene, layout);

    auto* sun = scene.CreateGameObject("Sun");
    sun->transform().SetEulerAngles(layout.sunEuler);
    sun->AddComponent<hf::Light>()->intensity = layout.sunIntensity;

    PlayerBuilder::BuildPlayer(scene, content, layout.playerStart, layout.playerYaw);
    Arsenal::BuildDrops(scene, content.weapons);

    // Behind the player's shoulder; the movement controller takes the camera over from here.
    const glm::quat facing = hf::Transform::FromEuler({0.f, layout.playerYaw, 0.f});
    auto* cameraObject = scene.CreateGameObject("MainCamera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().localPosition = layout.playerStart + facing * layout.cameraOffset;
    cameraObject->transform().LookAt(layout.playerStart + facing * layout.cameraLookAt);
    cameraObject->AddComponent<hf::Camera>();
    cameraObject->AddComponent<CameraShake>()->Configure(content.player.cameraShake);
}

void BuildHud(hf::Scene& scene, hf::Transform& hud) { PlayerBuilder::BuildHud(scene, hud, GameContent::Get()); }

}  // namespace FarmWorld
