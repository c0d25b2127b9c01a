/*
 * Feeds script text to a simulator and hands back what it printed as parsed JSON, one value per
 * output line. All runs append to one output stream, and Run returns only the part added since it
 * began. The status and errors fields describe the latest Run alone; State goes through Run as
 * well, so check errors before asking for the state.
 */
#pragma once
// Runs the real game headless through the simulator, on a memory store, for scenario tests.
#include "engine/app/Application.h"
#include "engine/app/Simulator.h"
#include "engine/core/Resources.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "game/HarrowfieldGame.h"
#include "game/scenes/GameContent.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

class GameHarness {
public:
    GameHarness() : GameHarness(nullptr) {}
    // A store passed in is kept by pointer and must outlive the harness; null selects the
    // harness's own empty one.
    explicit GameHarness(hf::PreferenceStore* store) : store_(store ? store : &own_) {
        hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
        GameContent::Set(GameContent::Load());
        sim_ = std::make_unique<hf::Simulator>(game_, *store_, 7u, out_);
    }

    // Runs script lines; returns the output lines they produced.
    std::vector<nlohmann::json> Run(const std::string& script) {
        std::istringstream in(script);
        const auto before = out_.str().size();
        std::ostringstream err;
        status = sim_->RunScript(in, err);
        errors = err.str();
        std::vector<nlohmann::json> lines;
        std::istringstream produced(out_.str().substr(before));
        // Every output line has to be valid JSON, since parse throws on anything else.
        for (std::string l; std::getline(produced, l);) lines.push_back(nlohmann::json::parse(l));
        return lines;
    }
    nlohmann::json State() {
        for (auto& l : Run("dump state"))
            if (l["type"] == "state") return l;
        // A null JSON value, when the dump printed no state line.
        return {};
    }
    static std::vector<nlohmann::json> OfType(const std::vector<nlohmann::json>& lines, const std::string& type) {
        std::vector<nlohmann::json> out;
        for (auto& l : lines)
            if (l["type"] == type) out.push_back(l);
        return out;
    }
    static bool HasLog(const std::vector<nlohmann::json>& lines, const std::string& fragment) {
        for (auto& l : lines)
            if (l["type"] == "log" && l["text"].get<std::string>().find(fragment) != std::string::npos) return true;
        return false;
    }
    hf::PreferenceStore& store() { return *store_; }
    hf::Application& app() { return sim_->app(); }
    std::string Output() const { return out_.str(); }

    int status = 0;
    std::string errors;

private:
    hf::MemoryPreferenceStore own_;
    hf::PreferenceStore* store_;
    HarrowfieldGame game_;
    std::ostringstream out_;
    // Declared last so that it is destroyed first, while the game, store and stream it was given
    // still exist.
    std::unique_ptr<hf::Simulator> sim_;
};
