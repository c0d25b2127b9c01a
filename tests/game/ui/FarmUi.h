#pragma once
// The real farm, run headless on a memory store, with lookups for the HUD's windows.
#include "engine/core/Runtime.h"
#include "game/GameHarness.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace uitest {

struct Farm {
    hf::MemoryPreferenceStore store;
    std::unique_ptr<GameHarness> game;
    std::vector<nlohmann::json> lines;  // everything the last Run printed

    // `prepare` edits the store before the game starts (a saved game, a best score).
    explicit Farm(const std::function<void(hf::MemoryPreferenceStore&)>& prepare = {}) {
        store.SetInt("PrivacyPolicyAccept", 1);
        if (prepare) prepare(store);
        game = std::make_unique<GameHarness>(&store);
        Run("frames 10");  // the farm, and a saved game loaded one frame after it starts
        EXPECT_EQ(game->app().runtime().scenes().ActiveScene()->name(), "FarmScene");
    }

    const std::vector<nlohmann::json>& Run(const std::string& script) {
        lines = game->Run(script);
        EXPECT_EQ(game->errors, "");
        for (auto& l : GameHarness::OfType(lines, "error")) ADD_FAILURE() << l.dump();
        return lines;
    }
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

}  // namespace uitest
