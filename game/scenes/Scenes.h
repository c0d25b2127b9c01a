#pragma once
// Scene builders: each makes a scene's objects and wires the references its components are given.
#include "engine/core/SceneManager.h"
#include "game/content/ResourcesMapData.h"
#include "game/core/SceneNames.h"

namespace Scenes {

void RegisterAll(hf::SceneManager& scenes);
void RegisterTemplates();
// Every window the game opens by name must be in the resource map and lead to a template the game
// has, or start-up stops with a ContentError naming the entry.
void CheckResourceMap(const ResourcesMapData& map);

std::vector<hf::SceneManager::BuildStep> StartupSteps();
std::vector<hf::SceneManager::BuildStep> LoadingSteps();
std::vector<hf::SceneManager::BuildStep> FarmSteps();
std::vector<hf::SceneManager::BuildStep> LeaderBoardsSteps();

}  // namespace Scenes
