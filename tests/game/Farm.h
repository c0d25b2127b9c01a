#pragma once
// The real game run headless through the simulator on a memory store, past the privacy window:
// the one farm the clock, money, controls, first battle and window tests play on.
#include "engine/core/Runtime.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "tests/game/GameHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gametest {

struct Farm {
    using Prepare = std::function<void(hf::MemoryPreferenceStore&)>;

    hf::MemoryPreferenceStore store;
    std::unique_ptr<GameHarness> game;
    std::vector<nlohmann::json> lines;  // everything the last Run printed

    // `prepare` edits the store before the game starts (a saved game, a best score); `start` runs
    // first, by default long enough for the farm and a saved game, loaded one frame after it starts.
    explicit Farm(const Prepare& prepare = {}, const std::string& start = "frames 10") {
        store.SetInt("PrivacyPolicyAccept", 1);
        if (prepare) prepare(store);
        game = std::make_unique<GameHarness>(&store);
        if (start.empty()) return;
        Run(start);
        EXPECT_EQ(Scene().name(), "FarmScene");
    }

    static void SavedGame(hf::MemoryPreferenceStore& s) { s.SetInt("progress", 1); }
    static void TutorialDone(hf::MemoryPreferenceStore& s) { s.SetInt("educationFinish", 1); }

    // Runs script lines that must all be carried out.
    const std::vector<nlohmann::json>& Run(const std::string& script) {
        lines = game->Run(script);
        EXPECT_EQ(game->errors, "");
        for (auto& l : GameHarness::OfType(lines, "error")) ADD_FAILURE() << l.dump();
        return lines;
    }
    nlohmann::json State() { return game->State(); }
    hf::Scene& Scene() { return *game->app().runtime().scenes().ActiveScene(); }
    template <typename T>
    T* Find() {
        return Scene().FindObjectOfType<T>(true);
    }

    // The widget's `dump ui` entry; null when no live widget has the id.
    nlohmann::json Widget(const std::string& id) {
        for (auto& l : game->Run("dump ui"))
            if (l["type"] == "ui")
                for (auto& w : l["widgets"])
                    if (w["id"] == id) return w;
        return nullptr;
    }
    bool Visible(const std::string& id) {
        const auto w = Widget(id);
        return !w.is_null() && w["visible"].get<bool>();
    }
    std::string TextOf(const std::string& id) {
        const auto w = Widget(id);
        return w.is_null() ? "<missing " + id + ">" : w["text"].get<std::string>();
    }

    // The `event` lines of `from` raised as `name`.
    static std::vector<nlohmann::json> Events(const std::vector<nlohmann::json>& from, const std::string& name) {
        std::vector<nlohmann::json> out;
        for (auto& l : GameHarness::OfType(from, "event"))
            if (l["name"] == name) out.push_back(l);
        return out;
    }
    bool Printed(const std::string& type, const std::string& key, const std::string& value) const {
        for (auto& l : lines)
            if (l["type"] == type && l[key] == value) return true;
        return false;
    }
    bool Loaded(const std::string& scene) const { return Printed("scene", "name", scene); }
    bool Reported(const std::string& analytics) const { return Printed("analytics", "name", analytics); }
    bool AdShown(const std::string& kind) const {
        for (auto& l : lines)
            if (l["type"] == "ad" && l["kind"] == kind && l["event"] == "shown") return true;
        return false;
    }
};

}  // namespace gametest
