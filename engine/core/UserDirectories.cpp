#include "engine/core/UserDirectories.h"

#include <cstdlib>

namespace hf::UserDirectories {

std::filesystem::path Of(Kind kind) {
    struct Rule {
        const char* variable;
        const char* underHome;
    };
    static constexpr Rule kRules[] = {
        {"XDG_DATA_HOME", ".local/share"}, {"XDG_STATE_HOME", ".local/state"}, {"XDG_CACHE_HOME", ".cache"}};
    const Rule& rule = kRules[static_cast<int>(kind)];
    // The folder is the build's application name, so the engine names no game of its own.
    if (const char* xdg = std::getenv(rule.variable); xdg && *xdg) return std::filesystem::path(xdg) / HF_APPLICATION_DIR;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / rule.underHome / HF_APPLICATION_DIR;
    return {};
}

}  // namespace hf::UserDirectories
