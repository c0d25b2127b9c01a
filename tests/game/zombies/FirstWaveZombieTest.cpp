/*
 * Plays the opening battle of a new game through the farm harness and checks what the player would
 * notice: the kill counter, the order of the groups, the AKM on loan and the closing message.
 * NewFarm starts the game and runs eight frames, so a test begins with the first group already
 * out; KillOne then steps the game until the front zombie can be hurt, and kills it. Results are
 * read both from live components and from the JSON of State(). The long test is one sequence, so
 * its checks depend on the kills and frames before them.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponManager.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyHealth.h"
#include "game/zombies/EnemyModel.h"
#include "game/zombies/FirstWaveZombie.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The real farm of a new game, a few frames in.
struct NewFarm : gametest::Farm {
    explicit NewFarm(bool saved = false) : gametest::Farm(saved ? SavedGame : Prepare{}, "frames 8") {}
    FirstWaveZombie* Battle() { return Scene().FindObjectOfType<FirstWaveZombie>(); }
    bool AkmOwned() {
        // A missing manager or a missing AKM counts as not owned, so this can be asked at any
        // point of the battle.
        const Weapon* akm = WeaponManager::Instance() ? WeaponManager::Instance()->Find(WeaponName::AKM) : nullptr;
        return akm && akm->isTaken;
    }
    // Kills the first zombie of the group being fought once it can be hurt.
    void KillOne() {
        FirstWaveZombie* battle = Battle();
        // The wait covers the gap between groups, when the list is empty or its front zombie
        // cannot be hurt yet. It gives up after 200 tries of three frames, 600 in all.
        for (int i = 0; i < 200; ++i) {
            Enemy* e = battle->curwave.empty() ? nullptr : battle->curwave.front().Get();
            if (e && e->health()->readyToDamage) {
                e->health()->TakeDamage(1000);
                game->Run("frames 2");
                return;
            }
            game->Run("frames 3");
        }
        ADD_FAILURE() << "no zombie to kill";
    }
};

TEST(FirstWaveZombie, ElevenKillsInThreeGroupsWithTheAkmLentForTheLastTwo) {
    NewFarm farm;
    FirstWaveZombie* battle = farm.Battle();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->protectMessage->activeInHierarchy());
    EXPECT_EQ(battle->protectText->text, "Kill 11 zombies");
    ASSERT_EQ(battle->curwave.size(), 3u);
    for (auto& h : battle->curwave) {
        EXPECT_EQ(h->enemyModel->maxHealth, 15) << "a tenth of the first battle's kind";
        EXPECT_EQ(h->BehaviourName(), std::string("pursuit"));
        // Woken by their group, not made in a live scene: their parts must still find each other.
        ASSERT_NE(h->health()->headCollider, nullptr);
        auto* anim = h->gameObject().GetComponentInChildren<hf::Animator>();
        ASSERT_NE(anim, nullptr);
        EXPECT_TRUE(anim->GetBool("Run"));
    }
    auto zombies = farm.game->State()["zombies"];
    ASSERT_EQ(zombies.size(), 3u);
    for (const char* field : {"name", "kind", "position", "headPosition", "heath", "behaviour", "isDead"})
        EXPECT_TRUE(zombies[0].contains(field)) << field;
    EXPECT_EQ(zombies[0]["kind"], "recruit");
    EXPECT_EQ(zombies[0]["headPosition"].size(), 3u);

    farm.KillOne();
    EXPECT_EQ(battle->protectText->text, "Kill 10 zombies");
    farm.KillOne();
    EXPECT_FALSE(farm.AkmOwned());
    farm.KillOne();
    // The third kill empties the first group of three. Groups count from 0, so 1 is the second
    // one, and the AKM is looked for only 30 frames later.
    EXPECT_EQ(battle->wavenumber, 1);
    farm.game->Run("frames 30");
    EXPECT_TRUE(farm.AkmOwned()) << "the AKM comes with the second group";

    // Tracing has to be on before the last kill, because the finish event is searched for in the
    // output at the end.
    auto lines = farm.game->Run("trace on");
    for (int kill = 4; kill <= 11; ++kill) {
        farm.KillOne();
        if (kill < 11) {
            EXPECT_TRUE(farm.AkmOwned()) << "kill " << kill;
        }
    }
    lines = farm.game->Run("frames 2");
    EXPECT_EQ(battle->protectText->text, "Kill 0 zombies");
    EXPECT_FALSE(farm.AkmOwned()) << "taken back at the eleventh kill";
    EXPECT_FALSE(battle->protectMessage->activeInHierarchy());
    EXPECT_TRUE(battle->welldoneMessage->activeInHierarchy());
    farm.game->Run("run 8.1");
    EXPECT_FALSE(battle->welldoneMessage->activeInHierarchy()) << "the closing message hides itself";
    EXPECT_TRUE(farm.game->Output().find("\"name\":\"FirstWaveZombie.onFinishFirstWave\"") != std::string::npos);
    EXPECT_EQ(farm.game->State()["DayNightManager"]["dayDurationInSeconds"], 514.0) << "the clock slows to the day rate";
}

TEST(FirstWaveZombie, ASavedGameOpensWithoutTheBattle) {
    NewFarm farm(true);
    FirstWaveZombie* battle = farm.Battle();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->curwave.empty());
    EXPECT_FALSE(battle->protectMessage->activeInHierarchy());
    EXPECT_TRUE(farm.game->State()["zombies"].empty());
}

TEST(FirstWaveZombie, ANewGameOpensFacingTheFirstGroup) {
    NewFarm farm;
    const auto state = farm.game->State();
    const auto& at = state["Player"]["position"];
    glm::vec2 group{0.f};
    for (const auto& z : state["zombies"]) group += glm::vec2(z["position"][0].get<float>(), z["position"][2].get<float>());
    group /= static_cast<float>(state["zombies"].size());
    const glm::vec2 to = group - glm::vec2(at[0].get<float>(), at[2].get<float>());
    // With x first and z second, the angle is 0 along +z and grows toward +x: a group straight
    // along +x gives 90.
    const float bearing = glm::degrees(std::atan2(to.x, to.y));
    const float view = state["TPSController"]["yaw"].get<float>();
    // The remainder folds the difference into -180 to 180, so angles either side of north compare
    // well: 359 against 2 gives -3, not 357.
    EXPECT_LT(std::abs(std::remainder(view - bearing, 360.f)), 15.f) << "the view looks at the group";
    const float body = farm.Scene().Find("Player")->transform().eulerAngles().y;
    EXPECT_LT(std::abs(std::remainder(body - bearing, 360.f)), 15.f) << "and so does the player";
}

}  // namespace
