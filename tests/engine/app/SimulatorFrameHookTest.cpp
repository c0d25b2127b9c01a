// A window front end tends its event queue between the simulator's frames, and a window's pump
// starts a new input frame (edges and drags cleared). The script's one-frame input must already
// have reached the game's frame by then.
#include "engine/app/Game.h"
#include "engine/app/Simulator.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/storage/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

struct Seen {
    float lookX;
    bool wHeld, wDown, jumpDown;
};

class InputProbe final : public hf::Component {
public:
    explicit InputProbe(std::vector<Seen>& seen) : seen_(seen) {}

private:
    void Update() override {
        seen_.push_back({hf::Input::lookDelta().x, hf::Input::GetKey(hf::Key::W), hf::Input::GetKeyDown(hf::Key::W),
                         hf::Input::GetButtonDown("jump")});
    }
    std::vector<Seen>& seen_;
};

class ProbeGame final : public hf::Game {
public:
    std::vector<Seen> seen;
    void Boot(hf::Runtime& runtime, hf::PreferenceStore&) override {
        runtime.scenes().Register("Probe", {[this](hf::Scene& s) { s.CreateGameObject("probe")->AddComponent<InputProbe>(seen); }});
    }
    std::string EntryScene() const override { return "Probe"; }
};

TEST(SimulatorFrameHook, RunsAfterEachFrameSoAPumpCannotEatTheScriptsOneFrameInput) {
    ProbeGame game;
    hf::MemoryPreferenceStore store;
    std::ostringstream out, err;
    hf::Simulator sim(game, store, 1u, out);
    std::vector<std::size_t> framesBeforeHook;
    sim.SetFrameHook([&] {
        framesBeforeHook.push_back(game.seen.size());
        hf::Input::BeginFrame();
    });
    std::istringstream script("look 40 0\nkey tap W\ntap jump\nframes 2\n");
    ASSERT_EQ(sim.RunScript(script, err), 0) << err.str();

    EXPECT_EQ(framesBeforeHook, (std::vector<std::size_t>{1, 2}));
    ASSERT_EQ(game.seen.size(), 2u);
    EXPECT_EQ(game.seen[0].lookX, 40.f);
    EXPECT_TRUE(game.seen[0].wHeld && game.seen[0].wDown && game.seen[0].jumpDown);
    // The tap is let go after the frame that saw it, before the hook.
    EXPECT_EQ(game.seen[1].lookX, 0.f);
    EXPECT_FALSE(game.seen[1].wHeld || game.seen[1].wDown || game.seen[1].jumpDown);
}

}  // namespace
