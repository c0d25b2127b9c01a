#pragma once
// Scene builders: each makes a scene's objects and wires what the design says comes from it.
#include "engine/core/SceneManager.h"

namespace Scenes {

constexpr const char* Startup = "Startup";  // the entry scene, never loaded by name in play
constexpr const char* Loading = "LoadingScene";
constexpr const char* Farm = "FarmScene";
constexpr const char* LeaderBoards = "LeaderBoards";

void RegisterAll(hf::SceneManager& scenes);
void RegisterTemplates();

std::vector<hf::SceneManager::BuildStep> StartupSteps();
std::vector<hf::SceneManager::BuildStep> LoadingSteps();
std::vector<hf::SceneManager::BuildStep> FarmSteps();
std::vector<hf::SceneManager::BuildStep> LeaderBoardsSteps();

}  // namespace Scenes
