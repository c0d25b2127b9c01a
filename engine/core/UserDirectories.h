#pragma once
// Where a run keeps its files on the user's machine, after the XDG base-directory rules: the
// XDG_*_HOME variable when set, else its default under HOME, then the application's own folder.
// Empty when neither variable is set.
#include <filesystem>

namespace hf::UserDirectories {

enum class Kind {
    Data,   // XDG_DATA_HOME or ~/.local/share: what the player would miss, the saved game
    State,  // XDG_STATE_HOME or ~/.local/state: logs and history
    Cache,  // XDG_CACHE_HOME or ~/.cache: what can be made again
};

std::filesystem::path Of(Kind kind);

}  // namespace hf::UserDirectories
