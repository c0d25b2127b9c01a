/*
 * Plays the farm through the simulator's text commands and checks that the player and the view
 * answer. A test builds its own farm, runs a few commands, lets frames or seconds pass and
 * compares positions and angles from the game's state or the main camera. The stick keeps its
 * setting between runs until a command changes it, so what one step leaves pushed acts on the
 * next.
 */
#include "engine/render/Camera.h"
#include "engine/services/AdService.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Farm : gametest::Farm {
    Farm() : gametest::Farm({}, "frames 8") {}
    glm::vec3 Position() {
        const auto p = State()["Player"]["position"];
        return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    }
    nlohmann::json Controller() { return State()["TPSController"]; }
};

TEST(ControlsInGame, TheSimulatorsStickDragFaceAimAndJumpReachThePlayer) {
    Farm farm;
    const glm::vec3 start = farm.Position();
    const float yaw = farm.Controller()["yaw"].get<float>();
    // Yaw counts from +z towards +x, so 0 gives (0, 0, 1) and 90 gives (1, 0, 0).
    const glm::vec3 ahead{std::sin(glm::radians(yaw)), 0.f, std::cos(glm::radians(yaw))};
    farm.game->Run("joystick 0 1\nrun 1\njoystick 0 0\nrun 0.5");
    EXPECT_GT(glm::dot(farm.Position() - start, ahead), 3.f) << "the way the view faces";
    farm.game->Run("look 150 0\nframes 1");
    // 150 units of drag turn the view by 15 degrees, a tenth of a degree per unit.
    EXPECT_NEAR(farm.Controller()["yaw"].get<float>(), yaw + 15.f, 1e-3f);
    const glm::vec3 p = farm.Position();
    // The point lies 10 units along +x and 1.45 above the player's position, so the expected yaw
    // is 90 and the pitch stays close to level.
    farm.game->Run("face " + std::to_string(p.x + 10.f) + " " + std::to_string(p.y + 1.45f) + " " + std::to_string(p.z));
    EXPECT_NEAR(farm.Controller()["yaw"].get<float>(), 90.f, 3.f) << "east, give or take the shoulder";
    EXPECT_NEAR(farm.Controller()["pitch"].get<float>(), 0.f, 3.f);
    farm.game->Run("hold aim on\nrun 0.3");
    EXPECT_EQ(farm.Controller()["view"], "aim");
    farm.game->Run("hold aim off\ntap jump\nrun 0.2");
    EXPECT_FALSE(farm.Controller()["Grounded"].get<bool>());
    EXPECT_GT(farm.Position().y, p.y + 0.5f);
    EXPECT_EQ(farm.game->status, 0) << farm.game->errors;
}

TEST(ControlsInGame, TeleportWithAYawTurnsTheViewAndWithoutOneLeavesIt) {
    Farm farm;
    // The rows share one farm and must keep this order: the last has no yaw and expects the 180
    // that the one before it left.
    struct {
        const char* command;
        float wantYaw;
    } cases[] = {{"teleport 2 0 3 90", 90.f}, {"teleport 2 0 3 -90", -90.f}, {"teleport 2 0 3 180", 180.f}, {"teleport 4 0 3", 180.f}};
    for (auto c : cases) {
        farm.game->Run(std::string(c.command) + "\nframes 2");
        EXPECT_NEAR(farm.Controller()["yaw"].get<float>(), c.wantYaw, 1e-3f) << c.command;
        const hf::Camera* camera = hf::Camera::main();
        ASSERT_NE(camera, nullptr);
        const glm::vec3 forward = camera->transform().forward();
        const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        // The remainder folds the difference into -180 to 180: a camera at -179 against a wanted
        // 180 gives -359, which becomes 1.
        EXPECT_NEAR(std::remainder(yaw - c.wantYaw, 360.f), 0.f, 8.f) << c.command << ": the camera looks that way";
    }
}

TEST(ControlsInGame, ARewardedAdClosedEarlyGivesTheControlsBack) {
    Farm farm;
    farm.game->Run("run 1");
    ASSERT_TRUE(hf::AdService::ShowRewarded());
    farm.game->Run("frames 2");
    const glm::vec3 before = farm.Position();
    // The stick stays pushed from here on, so once the ad is closed the walk begins without a new
    // stick command.
    farm.game->Run("joystick 0 1\nrun 0.5");
    EXPECT_NEAR(glm::distance(farm.Position(), before), 0.f, 1e-3f) << "no walking behind the ad";
    auto lines = farm.game->Run("click AdService.closeButton\nrun 1");
    std::vector<std::string> events;
    for (auto& l : GameHarness::OfType(lines, "ad")) events.push_back(l["event"]);
    EXPECT_EQ(events, std::vector<std::string>{"closed"}) << "dismissed before the reward";
    EXPECT_GT(glm::distance(farm.Position(), before), 2.f) << "the stick works again";
}

}  // namespace
