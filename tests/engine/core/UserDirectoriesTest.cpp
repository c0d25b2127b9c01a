/*
 * Checks where each kind of user directory is placed as the environment changes: its own variable
 * first, then a default under HOME, and an empty result when neither is there. ScopedEnv changes
 * the process environment and puts it back on leaving a scope, so the cases don't affect one
 * another.
 */
#include "engine/core/UserDirectories.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using hf::UserDirectories::Kind;

namespace {
// Sets an environment variable for the life of the object; unset (nullptr) removes it.
struct ScopedEnv {
    const char* name;
    std::optional<std::string> old;
    ScopedEnv(const char* n, const char* value) : name(n) {
        // Copied into a string, because the pointer from getenv may not survive the setenv or
        // unsetenv below.
        if (const char* v = std::getenv(n)) old = v;
        if (value) setenv(n, value, 1);
        else unsetenv(n);
    }
    ~ScopedEnv() {
        if (old) setenv(name, old->c_str(), 1);
        else unsetenv(name);
    }
};
}  // namespace

TEST(UserDirectories, EachKindFollowsItsOwnVariableThenItsPlaceUnderHome) {
    const struct {
        Kind kind;
        const char* variable;
        const char* withVariable;
        const char* underHome;
    } cases[] = {
        {Kind::Data, "XDG_DATA_HOME", "/x/harrowfield", "/home/farmer/.local/share/harrowfield"},
        {Kind::State, "XDG_STATE_HOME", "/x/harrowfield", "/home/farmer/.local/state/harrowfield"},
        {Kind::Cache, "XDG_CACHE_HOME", "/x/harrowfield", "/home/farmer/.cache/harrowfield"},
    };
    for (const auto& c : cases) {
        ScopedEnv home("HOME", "/home/farmer");
        {
            ScopedEnv xdg(c.variable, "/x");
            EXPECT_EQ(hf::UserDirectories::Of(c.kind), c.withVariable) << c.variable;
        }
        {
            // A variable that is set but empty counts as unset, so the place under HOME is used.
            ScopedEnv xdg(c.variable, "");
            EXPECT_EQ(hf::UserDirectories::Of(c.kind), c.underHome) << c.variable << " empty";
        }
        ScopedEnv xdg(c.variable, nullptr);
        // Nested inside home: destruction in reverse order first restores "/home/farmer", then the
        // HOME from before the test.
        ScopedEnv noHome("HOME", nullptr);
        EXPECT_TRUE(hf::UserDirectories::Of(c.kind).empty()) << c.variable << " with no HOME";
    }
}
