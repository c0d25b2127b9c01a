#include "engine/core/Transform.h"
#include "game/animals/ChuckenScripts.h"
#include "game/animals/DogBeh.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {
using gametest::Farm;

std::string TeleportTo(glm::vec3 p) {
    std::ostringstream s;
    s << "teleport " << p.x << " 0 " << p.z;
    return s.str();
}

const nlohmann::json& Chicken(const nlohmann::json& state, std::size_t i) { return state["Animals"]["chickens"][i]; }

// The player walks onto the first chicken; the other chickens keep to their own business.
struct Yard : Farm {
    ChuckenScripts* hen = nullptr;
    Yard() {
        hen = Find<ChuckenScripts>();
        hen->nestChancePerThousand = 1000;  // its next choice is a nest
    }
    std::size_t Scares(const std::vector<nlohmann::json>& from) { return Events(from, "AnalyticsEventsManager.onScareChiken").size(); }
    std::size_t Bump() {
        Run(TeleportTo(hen->transform().position()) + "\ntrace on\nframes 3\ntrace off");
        const std::size_t scares = Scares(lines);
        Run("teleport 30 0 -20");
        return scares;
    }
};
}  // namespace

TEST(ChuckenScripts, ScaredOnTheNestItRunsAtOnceAndLaysNoEggFromThatVisit) {
    Yard yard;
    for (int i = 0; i < 40 && !yard.hen->isNesting; ++i) yard.Run("run 1");
    ASSERT_TRUE(yard.hen->isNesting);
    yard.hen->nestChancePerThousand = 0;
    EXPECT_EQ(yard.Bump(), 1u);
    const auto panicking = yard.State();
    EXPECT_EQ(Chicken(panicking, 0)["activity"], "panicking");
    EXPECT_EQ(Chicken(panicking, 0)["speed"], 6.0);
    // Long past the ten seconds it would have sat: no egg from that visit.
    yard.Run("run 12");
    EXPECT_EQ(yard.hen->eggsLaid, 0);
}

TEST(ChuckenScripts, ScaredOnItsWayToANestItLaysNoEggAwayFromTheNests) {
    Yard yard;
    for (int i = 0; i < 80 && !yard.hen->isReadyToNest; ++i) yard.Run("run 0.5");
    ASSERT_TRUE(yard.hen->isReadyToNest);
    yard.hen->nestChancePerThousand = 0;
    yard.Bump();
    ASSERT_TRUE(yard.hen->isAngry);
    // The panic and the feeding after it: every point it goes to now is a feeding point.
    yard.Run("run 30");
    EXPECT_EQ(yard.hen->eggsLaid, 0);
}

TEST(ChuckenScripts, ASecondBumpWhilePanickingNeitherRestartsThePanicNorReportsAgain) {
    Yard yard;
    yard.hen->nestChancePerThousand = 0;
    EXPECT_EQ(yard.Bump(), 1u);
    yard.Run("run 10");
    EXPECT_TRUE(yard.hen->isAngry);
    EXPECT_EQ(yard.Bump(), 0u);
    // Fifteen seconds after the first bump, not the second, it calms down.
    yard.Run("run 5");
    EXPECT_FALSE(yard.hen->isAngry);
    EXPECT_EQ(yard.hen->speed, yard.hen->moveSpeedNormal);
    // Calm again, a new bump scares it anew.
    EXPECT_EQ(yard.Bump(), 1u);
}

TEST(ChuckenScripts, OnTheNestForItsTimeItLaysOneEggWhereItSat) {
    Yard yard;
    for (int i = 0; i < 40 && !yard.hen->isNesting; ++i) yard.Run("run 1");
    ASSERT_TRUE(yard.hen->isNesting);
    yard.hen->nestChancePerThousand = 0;
    const glm::vec3 nest = yard.hen->transform().position();
    yard.Run("run 10.5");
    EXPECT_EQ(yard.hen->eggsLaid, 1);
    EXPECT_GE(yard.State()["Animals"]["eggs"].get<int>(), 1);
    int onTheNest = 0;
    yard.Scene().ForEachObject([&](const hf::GameObject& o) {
        if (o.name == "Egg" && glm::distance(o.transform().position(), nest) < 0.01f) ++onTheNest;
    });
    EXPECT_EQ(onTheNest, 1);
}

TEST(DogBeh, SitsWhenThePlayerIsNearAndTrotsOverWhenFar) {
    Farm farm;
    auto* dog = farm.Find<DogBeh>();
    const glm::vec3 at = dog->transform().position();
    struct Case {
        float apart;
        bool follows;
    };
    for (const Case c : {Case{4.f, false}, Case{6.f, true}}) {
        farm.Run(TeleportTo(at + glm::vec3(c.apart, 0.f, 0.f)) + "\nframes 1");
        const int barks = dog->barks;
        dog->LookForPlayer();
        farm.Run("frames 1");
        const auto state = farm.State()["Animals"]["dog"];
        EXPECT_EQ(state["activity"], c.follows ? "walking" : "sitting") << c.apart;
        EXPECT_EQ(dog->barks, barks + (c.follows ? 1 : 0)) << c.apart;
    }
    // It stops about two metres short of the player and sits.
    farm.Run("run 4");
    const auto state = farm.State()["Animals"]["dog"];
    EXPECT_EQ(state["activity"], "sitting");
    EXPECT_NEAR(state["distanceToPlayer"].get<double>(), 2.0, 0.3);
}
