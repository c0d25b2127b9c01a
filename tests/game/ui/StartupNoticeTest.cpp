/*
 * Starts the game in the simulator with a notice for the player and reads the widgets back from
 * its dump, to check that the notice stays up through scene loads, can be closed, goes by itself
 * and is not repeated. Each NoticeRun keeps one simulator, so every script carries on from where
 * the last one stopped.
 */
#include "engine/app/Simulator.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "game/HarrowfieldGame.h"
#include "game/scenes/GameContent.h"
#include "tests/game/ShippedContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

namespace {

// Sets the shared content in its constructor, so that it can be placed as a member ahead of the
// game.
struct ShippedContent {
    ShippedContent() { GameContent::Set(gametest::Content()); }
};

// A run of the game started with `notice`, as the front ends start one after a damaged store.
struct NoticeRun {
    // Members are built in this order: the content is set before the game exists, and the game,
    // store and output exist before the simulator that takes them.
    ShippedContent content;
    HarrowfieldGame game;
    hf::MemoryPreferenceStore store;
    std::ostringstream out;
    hf::Simulator sim;
    explicit NoticeRun(const std::string& notice) : sim(game, store, 1u, out, notice) {}
    // The notice's `dump ui` entry after `script`; null when there is no notice widget.
    nlohmann::json Notice(const std::string& script) {
        std::istringstream in(script + "\ndump ui\n");
        std::ostringstream err;
        EXPECT_EQ(sim.RunScript(in, err), 0) << err.str();
        std::string last;
        // `out` still holds the output of earlier scripts, so only its last line is the dump just
        // asked for.
        std::istringstream lines(out.str());
        for (std::string l; std::getline(lines, l);) last = l;
        const auto dump = nlohmann::json::parse(last);
        for (const auto& w : dump["widgets"])
            if (w["id"] == "StartupNotice.text") return w;
        return nullptr;
    }
    // The null test comes first, as a missing widget has no "visible" entry to read.
    static bool Shown(const nlohmann::json& w) { return !w.is_null() && w["visible"].get<bool>(); }
};

}  // namespace

TEST(StartupNotice, ADamagedStoreIsToldOnScreenThroughTheLoadsUntilClosedAndOnlyOnce) {
    const std::string message = "The saved game at x could not be read; it was moved to x.damaged-1 and a new game starts.";
    NoticeRun run(message);
    auto w = run.Notice("run 1");
    ASSERT_TRUE(NoticeRun::Shown(w)) << "over the privacy window" << run.out.str().substr(0, 3000);
    EXPECT_EQ(w["text"], message);
    EXPECT_TRUE(NoticeRun::Shown(run.Notice("click LicenseAgreementWindow._playBtn\nrun 2"))) << "over the farm";
    EXPECT_FALSE(NoticeRun::Shown(run.Notice("click StartupNotice.closeButton\nframes 1")));
    EXPECT_FALSE(NoticeRun::Shown(run.Notice("relaunch\nrun 1"))) << "told once";

    NoticeRun unattended(message);
    EXPECT_TRUE(NoticeRun::Shown(unattended.Notice("run 1")));
    // 21 s in all since the start, with no click.
    EXPECT_FALSE(NoticeRun::Shown(unattended.Notice("run 20"))) << "it goes by itself";

    NoticeRun clean("");
    EXPECT_FALSE(NoticeRun::Shown(clean.Notice("run 1"))) << "nothing to tell";
}
