#pragma once
// The scenes the game loads by name.

namespace Scenes {

constexpr const char* Startup = "Startup";  // the entry scene, never loaded by name in play
constexpr const char* Loading = "LoadingScene";
constexpr const char* Farm = "FarmScene";
constexpr const char* LeaderBoards = "LeaderBoards";

}  // namespace Scenes
