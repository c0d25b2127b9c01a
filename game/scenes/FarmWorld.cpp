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
    const LevelData& level = content.level;
    hf::RenderSettings::Reset();
    hf::RenderSettings::skyColor = level.skyColor;
    hf::RenderSettings::fog = level.fogDensity > 0.f;
    hf::RenderSettings::fogColor = level.fogColor;
    hf::RenderSettings::fogDensity = level.fogDensity;

    FarmLevel::Build(scene, level);

    auto* sun = scene.CreateGameObject("Sun");
    sun->transform().SetEulerAngles(level.sunEuler);
    sun->AddComponent<hf::Light>()->intensity = level.sunIntensity;

    PlayerBuilder::BuildPlayer(scene, content, level.playerStart, level.playerYaw);
    Arsenal::BuildDrops(scene, content.weapons);

    // Behind the player's shoulder; the movement controller takes the camera over from here.
    const glm::quat facing = hf::Transform::FromEuler({0.f, level.playerYaw, 0.f});
    auto* cameraObject = scene.CreateGameObject("MainCamera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().localPosition = level.playerStart + facing * level.cameraOffset;
    cameraObject->transform().LookAt(level.playerStart + facing * level.cameraLookAt);
    cameraObject->AddComponent<hf::Camera>();
    cameraObject->AddComponent<CameraShake>()->Configure(content.player.cameraShake);
}

void BuildHud(hf::Scene& scene, hf::Transform& hud) { PlayerBuilder::BuildHud(scene, hud, GameContent::Get()); }

}  // namespace FarmWorld
