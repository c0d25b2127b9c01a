#pragma once
// Scene builders: each makes a scene's objects and wires the references its components are given.
#include "engine/core/SceneManager.h"
#include "game/core/SceneNames.h"

namespace Scenes {

void RegisterAll(hf::SceneManager& scenes);
void RegisterTemplates();

std::vector<hf::SceneManager::BuildStep> StartupSteps();
std::vector<hf::SceneManager::BuildStep> LoadingSteps();
std::vector<hf::SceneManager::BuildStep> FarmSteps();
std::vector<hf::SceneManager::BuildStep> LeaderBoardsSteps();

}  // namespace Scenes
