/*
 * Plays survival runs frame by frame in a small zombie world and checks how many zombies come,
 * when they come and at which death the run is passed. ForestRun gives the manager its level,
 * spawn points and player, then listens for the pass. Begin starts a run and takes a first look;
 * after that a frame must be followed by Look, because Look fills the arrival list that the kills
 * and the timing checks read. PlayOut does this in a loop, while the timing test steps the frames
 * itself so that nobody dies.
 */
#include "engine/core/Time.h"
#include "game/survival/SurvivalModeManager.h"
#include "game/zombies/EnemyModel.h"
#include "tests/game/zombies/ZombieWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

using zombietest::ZombieWorld;

const glm::vec3 kPoints[] = {{-20.f, 0.f, 20.f}, {20.f, 0.f, 20.f}, {0.f, 0.f, 25.f}};

Develop::Data::WavesData Wave(float duration, int regular, std::vector<Develop::Data::TimedEnemy> timed = {}) {
    Develop::Data::WavesData w;
    w.Duration = duration;
    w.TotalEnemyCount = regular;
    w.TimedEnemies = std::move(timed);
    return w;
}

// Two waves: ten regular zombies over 60 s with two more at 30 s, then six over 30 s.
Develop::Data::LevelData TwoWaves() {
    Develop::Data::LevelData level;
    level._enemyTemplates = {&ZombieWorld::TemplateOf("walker"), &ZombieWorld::TemplateOf("runner")};
    // The level counts 10 + 2 + 6 = 18 zombies, the total the tests below expect; changing a
    // number here means changing their expected times too.
    level._wavesData = {Wave(60.f, 10, {{false, 30.f, 2, &ZombieWorld::TemplateOf("brute")}}), Wave(30.f, 6)};
    return level;
}

struct ForestRun {
    std::unique_ptr<ZombieWorld> w;
    Managers::SurvivalModeManager* manager = nullptr;
    std::vector<std::pair<double, Enemy*>> arrivals;  // s after the start
    // Keyed by pointer and generation together, so an Enemy object that comes back under another
    // generation counts as a new arrival.
    std::set<std::pair<Enemy*, std::uint32_t>> seen;
    // killsAtPass stays -1 until the pass, which keeps "never passed" apart from "passed with no
    // kills".
    int passes = 0, killsAtPass = -1, kills = 0;
    double start = 0.0;
    hf::Subscription passSub;

    // `level` is made once the world has registered the zombie templates.
    explicit ForestRun(const std::function<Develop::Data::LevelData()>& level) {
        w = std::make_unique<ZombieWorld>([&](hf::Scene& s) {
            manager = s.CreateGameObject("SurvivalModeManager")->AddComponent<Managers::SurvivalModeManager>();
            manager->_levelData = level();
            for (glm::vec3 p : kPoints) {
                auto* point = s.CreateGameObject("ForestSpawnPoint");
                point->transform().localPosition = p;
                manager->_spawnPoints.emplace_back(point);
            }
        });
        // This has to wait until the world is built: inside the callback above, w is still null.
        manager->_player = w->player;
        w->Frames(1);
        passSub = manager->OnLevelPassed.Subscribe([this] {
            ++passes;
            killsAtPass = kills;
        });
    }

    // The clock is read before StartSpawn and the look follows without a frame between, so a
    // zombie spawned by the call itself is noted at 0 s. Arrivals and kills are not cleared, so a
    // second run adds to those of the first.
    void Begin() {
        start = hf::Time::Current().time;
        manager->StartSpawn();
        Look();
    }
    // Notes the run's zombies that came since the last look.
    void Look() {
        std::vector<Enemy*> all;
        w->scene->FindObjectsOfType(all);
        for (Enemy* e : all)
            if (e->_isFromSurvivalMode && !e->IsDead() && seen.insert({e, e->Generation()}).second)
                arrivals.emplace_back(hf::Time::Current().time - start, e);
    }
    // Dead zombies stay in the list and are skipped. One that cannot be hurt yet is left for a
    // later frame.
    void KillReady() {
        for (auto& [at, e] : arrivals)
            if (!e->IsDead() && e->health()->readyToDamage) {
                // Counted before the damage, so that a pass raised from inside TakeDamage already
                // sees this kill in killsAtPass.
                ++kills;
                e->health()->TakeDamage(100000);
            }
    }
    // Frames of `frame` s until the run is passed, killing every zombie that can be hurt.
    bool PlayOut(float frame, float seconds) {
        // Ends at the pass or when the time is used up; a false result means the run was still
        // open after that many seconds.
        for (float t = 0.f; t < seconds && manager->ModeStarted(); t += frame) {
            w->rt.Frame(frame);
            Look();
            KillReady();
        }
        return !manager->ModeStarted();
    }
};

TEST(SurvivalModeManager, TwoWavesCountEighteenAndBringThemOnTime) {
    ForestRun run(TwoWaves);
    EXPECT_EQ(run.manager->GetTotalNumberEnemies(), 18);
    run.Begin();
    EXPECT_TRUE(run.manager->ModeStarted());
    EXPECT_EQ(run.manager->NumberEnemies(), 18);
    EXPECT_EQ(run.manager->WaveIndex(), 0);
    ASSERT_EQ(run.arrivals.size(), 1u) << "the first regular zombie comes at once";

    // Nobody is killed: every zombie is seen as it comes.
    for (int i = 0; i < 95 * 60; ++i) {
        run.w->rt.Frame(zombietest::kFrame);
        run.Look();
    }
    std::vector<double> want;
    // Regular zombies are spread evenly from the wave's start: 60 s / 10 puts them at 0, 6, ... 54
    // s, and the second wave's 30 s / 6 at 60, 65, ... 85 s. The timed pair shares 30 s with a
    // regular zombie, so three come together and the list needs sorting.
    for (int i = 0; i < 10; ++i) want.push_back(6.0 * i);
    want.insert(want.end(), {30.0, 30.0});
    for (int i = 0; i < 6; ++i) want.push_back(60.0 + 5.0 * i);
    std::sort(want.begin(), want.end());
    ASSERT_EQ(run.arrivals.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(run.arrivals[i].first, want[i], 1.5 * zombietest::kFrame) << i;
    int brutes = 0;
    for (auto& [at, e] : run.arrivals) brutes += e->gameObject().name == "Brute";
    EXPECT_EQ(brutes, 2);
    EXPECT_EQ(run.manager->WaveIndex(), -1) << "every wave is over";
    EXPECT_TRUE(run.manager->ModeStarted()) << "the run waits for its zombies to die";

    // Half health and bite of the kind, out of a spawn point, facing the player.
    Enemy& first = *run.arrivals.front().second;
    const EnemyData& kind = first.enemyModel->enemyData;
    // Halving drops the fraction: a kind with 25 health would come with 12, not 12.5.
    EXPECT_EQ(first.health()->heath, static_cast<float>(static_cast<int>(static_cast<float>(kind.health) * 0.5f)));
    EXPECT_FLOAT_EQ(first._angryTime, 90.f);
    EXPECT_EQ(first._survivalModeManager.Get(), run.manager);
}

TEST(SurvivalModeManager, TheRunEndsAtTheLastDeathWhateverTheFrameLength) {
    // Frames of 0.7 s step over the due times: the 85th ends at 59.5 s and the 86th at 60.2 s, so
    // one frame spans the change of waves and must lose no zombie.
    for (float frame : {zombietest::kFrame, 0.25f, 0.7f}) {
        ForestRun run(TwoWaves);
        run.Begin();
        ASSERT_TRUE(run.PlayOut(frame, 200.f)) << "frames of " << frame << " s";
        EXPECT_EQ(run.arrivals.size(), 18u) << frame;
        EXPECT_EQ(run.passes, 1) << frame;
        EXPECT_EQ(run.killsAtPass, 18) << frame;
        EXPECT_EQ(run.manager->NumberEnemies(), 0) << frame;
        const double lastArrival = std::max_element(run.arrivals.begin(), run.arrivals.end())->first;
        EXPECT_LE(lastArrival, 90.0 + frame) << "every counted zombie comes within its wave";
    }
}

TEST(SurvivalModeManager, AZombieThatCannotComeDoesNotHoldTheRunOpen) {
    ForestRun run([] {
        Develop::Data::LevelData level;
        // The timed zombie has no template, so of the three zombies in the wave two can arrive,
        // and their deaths must be enough for the pass.
        level._wavesData = {Wave(10.f, 2, {{true, 5.f, 1, nullptr}})};
        level._enemyTemplates = {&ZombieWorld::TemplateOf("walker")};
        return level;
    });
    run.Begin();
    ASSERT_TRUE(run.PlayOut(zombietest::kFrame, 30.f));
    EXPECT_EQ(run.arrivals.size(), 2u);
    EXPECT_TRUE(run.w->log.Contains("could not be spawned"));
    EXPECT_EQ(run.passes, 1);
}

TEST(SurvivalModeManager, AnotherRunCountsTheLevelAgainAndOnlyItsOwnDeathsCount) {
    ForestRun run([] {
        Develop::Data::LevelData level;
        level._enemyTemplates = {&ZombieWorld::TemplateOf("walker")};
        level._wavesData = {Wave(4.f, 2)};
        return level;
    });
    // A farm zombie's death is none of the run's business.
    Enemy* stranger = run.w->Spawn("walker", {5.f, 0.f, 5.f});
    run.Begin();
    run.w->Run(1.2f);
    stranger->health()->TakeDamage(100000);
    EXPECT_EQ(run.manager->NumberEnemies(), 2);
    ASSERT_TRUE(run.PlayOut(zombietest::kFrame, 20.f));
    // The same manager and level go again. The count must be back at 2, and passes reaches 2
    // because the subscription outlives the first run.
    run.Begin();
    EXPECT_EQ(run.manager->NumberEnemies(), 2);
    ASSERT_TRUE(run.PlayOut(zombietest::kFrame, 20.f));
    EXPECT_EQ(run.passes, 2);
}

}  // namespace
