#include "engine/audio/AudioListener.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace hf;

namespace {

// One of each kind of state a run holds, as a game leaves it: a key and a button held, paused, a
// red sky, the sound off.
void Disturb() {
    Input::SetKey(Key::W, true);
    Input::SetButton("aim", true);
    Time::Current().timeScale = 0.f;
    RenderSettings::Current().skyColor = {1.f, 0.f, 0.f, 1.f};
    AudioListener::SetVolume(0.f);
    AudioListener::SetPause(true);
}

void ExpectDefaults(const char* where) {
    EXPECT_FALSE(Input::GetKey(Key::W)) << where;
    EXPECT_FALSE(Input::GetButton("aim")) << where;
    EXPECT_EQ(Time::Current().timeScale, 1.f) << where;
    EXPECT_EQ(Time::Current().frameCount, 0) << where;
    EXPECT_EQ(RenderSettings::Current().skyColor.r, RenderSettings{}.skyColor.r) << where;
    EXPECT_EQ(AudioListener::volume(), 1.f) << where;
    EXPECT_FALSE(AudioListener::pause()) << where;
}

}  // namespace

// Nothing a run leaves behind reaches the next one, though nobody resets it; a run made inside
// another has its own, and the outer one finds its state as it left it.
TEST(RunState, EachRunStartsFromTheDefaultsAndLeavesNothingBehind) {
    std::optional<Runtime> first(std::in_place);
    Disturb();
    first->Frame(1.f / 60.f);
    {
        Runtime inner;
        ExpectDefaults("a run inside another");
        Disturb();
    }
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_EQ(Time::Current().frameCount, 1);
    EXPECT_EQ(RenderSettings::Current().skyColor.g, 0.f);
    EXPECT_TRUE(AudioListener::pause());
    first.reset();
    Runtime next;
    ExpectDefaults("the next run");
}

// A run that ends before one made inside it leaves that one current, and when that ends too the
// front doors read the process's own state, not the runs that are gone.
TEST(RunState, ARunMayEndBeforeOneMadeInsideIt) {
    const std::int64_t outsideFrames = Time::Current().frameCount;
    const bool outsideHeld = Input::GetKey(Key::W);
    auto outer = std::make_unique<Runtime>();
    auto inner = std::make_unique<Runtime>();
    Disturb();
    outer.reset();
    EXPECT_EQ(Runtime::Current(), inner.get());
    EXPECT_EQ(Time::Current().timeScale, 0.f) << "the inner run's clock, still current";
    inner->Frame(1.f / 60.f);
    inner.reset();
    EXPECT_EQ(Runtime::Current(), nullptr);
    EXPECT_EQ(Time::Current().frameCount, outsideFrames);
    EXPECT_EQ(Input::GetKey(Key::W), outsideHeld);
    Runtime next;
    ExpectDefaults("the next run");
    EXPECT_EQ(Runtime::Current(), &next);
}
