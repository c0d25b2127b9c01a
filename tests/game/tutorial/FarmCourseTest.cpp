/*
 * Plays the farm tutorial in a simulated game and checks it by the reported state, the panels, the
 * pointers and the stored keys. Course is the shared fixture: WinBattle raises the event that ends
 * the first wave and waits until the course has begun, then the tests move the player with text
 * commands given to Run. The state carries over from command to command, so a later step holds
 * only if the earlier ones were run first.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/farm/GardenBed.h"
#include "game/farm/GardenManager.h"
#include "game/tutorial/EducationManager.h"
#include "game/tutorial/GuideCompass.h"
#include "game/tutorial/TutorialPointer.h"
#include "game/ui/pointers/Pointer.h"
#include "game/ui/pointers/PointerManager.h"
#include "game/zombies/FirstWaveZombie.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Course : gametest::Farm {
    using gametest::Farm::Farm;
    EducationManager& Manager() { return *EducationManager::Instance(); }
    // Index 0 is read without a check, so the scene needs a bed, and its first must be the one the
    // course points at.
    GardenBed& Tomatoes() { return *GardenManager::Instance()->gardenBeds[0]; }
    nlohmann::json CourseState() { return State()["EducationManager"]; }
    std::string CompassTarget() { return State()["Compass"]["target"]; }
    bool PanelShown(int step) { return Visible("EducationManager.educationPanels" + std::to_string(step)); }
    // The first battle is won; the course starts 3 s of real time later.
    void WinBattle() {
        FirstWaveZombie::onFinishFirstWave.Raise();
        // The extra tenth of a second puts the start of the course inside the run instead of on
        // its last frame.
        Run("run 3.1");
    }
};

}  // namespace

TEST(FarmCourse, ASavedGameNeverStartsItAndKeepsItsPointersOff) {
    Course farm(gametest::Farm::SavedGame);
    farm.WinBattle();
    // The round is 0 here as in a new game, so the finished flag is what tells the two apart.
    EXPECT_EQ(farm.CourseState(), (nlohmann::json{{"educationRound", 0}, {"IsEducationFinish", true}}));
    for (auto& p : farm.Manager().itemPointers) EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_FALSE(farm.PanelShown(0));
    EXPECT_EQ(farm.CompassTarget(), "");
    EXPECT_TRUE(farm.Manager().shopZone->enabled()) << "the shop stays open to a saved game";
}

TEST(FarmCourse, ANewGameWaitsForTheBattleWithTheShopShut) {
    Course farm;
    // Longer than the 3 s delay after a win, so a course that started without the battle would
    // show up here.
    farm.Run("run 4");
    EXPECT_EQ(farm.CourseState()["educationRound"], 0);
    EXPECT_FALSE(farm.PanelShown(0));
    EXPECT_FALSE(farm.Manager().shopZone->enabled());
    EXPECT_FALSE(farm.Manager().shopMark->activeSelf());
}

TEST(FarmCourse, TheFirstStepRipensEveryListedBedAndPointsAtIt) {
    Course farm;
    farm.WinBattle();
    EXPECT_TRUE(farm.PanelShown(0));
    EXPECT_EQ(farm.CompassTarget(), farm.Tomatoes().gameObject().name);
    EXPECT_TRUE(farm.Manager().itemPointers[0]->IsTracking());
    farm.Run("run 1.2");
    EXPECT_EQ(farm.Tomatoes().VegetablesStanding(), static_cast<int>(farm.Tomatoes()._harvestPoints.size()));
    // One bed is listed, so the count above on the first bed covers the whole list.
    EXPECT_EQ(farm.Manager()._gardenBeds.size(), 1u);
}

TEST(FarmCourse, FromTheBedsToAVegetableToTheShopWithTheFirstSaveOnTheWay) {
    Course farm;
    farm.WinBattle();
    // The 1.2 s lets the vegetables ripen before the player arrives, so the pointer has one to
    // move on to.
    farm.Run("run 1.2\nteleport -45 0 6 180\nrun 0.3");
    // At the bed the pointer moves on to a vegetable, and the shop step begins.
    EXPECT_FALSE(farm.PanelShown(0));
    EXPECT_TRUE(farm.PanelShown(1));
    EXPECT_EQ(farm.CourseState()["educationRound"], 1);
    EXPECT_TRUE(farm.Scene().Find("HelperPointer0.nextitemPointer", true)->GetComponent<TutorialPointer>()->IsTracking());
    EXPECT_EQ(farm.CompassTarget(), "ShopZone");
    EXPECT_TRUE(farm.Manager().shopMark->activeSelf());
    EXPECT_TRUE(farm.Manager().shopZone->enabled());
    EXPECT_TRUE(farm.Reported("educationStepVeg_0"));

    // Checked on both sides of the 2.1 s run, because the save comes some time after the step
    // begins.
    EXPECT_FALSE(farm.store.Has("educationFinish"));
    farm.Run("run 2.1");
    EXPECT_TRUE(farm.store.Has("educationFinish"));
    EXPECT_TRUE(farm.store.Has("progress")) << "the first save of the game";
    EXPECT_TRUE(farm.store.Has("money"));

    farm.Run("trace on\nteleport 20 0 -37 180\nrun 0.5\ntrace off");
    EXPECT_EQ(farm.CourseState()["educationRound"], 2);
    EXPECT_FALSE(farm.PanelShown(1));
    EXPECT_FALSE(farm.Manager().itemPointers[1]->IsTracking());
    EXPECT_EQ(farm.CompassTarget(), "");
    // The educationFinish key is already stored by now while this flag is still false, so the two
    // must not be taken for one another.
    EXPECT_FALSE(farm.CourseState()["IsEducationFinish"]);
    farm.Run("trace on\nrun 15\ntrace off");
    EXPECT_TRUE(farm.CourseState()["IsEducationFinish"]);
    // A count of one also catches a finish raised twice during the long run.
    EXPECT_EQ(gametest::Farm::Events(farm.lines, "EducationManager.onFinishEducation").size(), 1u);
}

TEST(FarmCourse, PickingTheVegetableItPointsAtSwitchesThatPointerOff) {
    Course farm;
    farm.WinBattle();
    farm.Run("run 1.2\nteleport -45 0 6 180\nrun 0.3");
    auto* pointer = farm.Scene().Find("HelperPointer0.nextitemPointer", true)->GetComponent<TutorialPointer>();
    ASSERT_TRUE(pointer->IsTracking());
    // A reference to the live list, so the check at the end sees the arrow go without asking
    // again.
    const auto& edgeArrows = PointerManager::Instance()->itemPointers();
    ASSERT_EQ(edgeArrows.size(), 1u) << "the HUD's edge arrow points at the vegetable too";
    EXPECT_EQ(&edgeArrows[0].pointer->gameObject(), pointer->target.Get());
    const glm::vec3 at = pointer->target->transform().position();
    // Arriving at the vegetable is enough to pick it; no further command is given.
    farm.Run("teleport " + std::to_string(at.x) + " 0 " + std::to_string(at.z) + "\nrun 1");
    EXPECT_TRUE(pointer->IsSwitchedOff());
    EXPECT_FALSE(farm.Visible("HelperPointer0.nextitemPointer"));
    EXPECT_TRUE(edgeArrows.empty());
}
