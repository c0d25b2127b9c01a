/*
 * Plays whole nights against ZombieManager and checks how many zombies come, where, when and of
 * which kind. WaveWorld sets up a manager with four spawn points, the shipped templates and a
 * made-up wave for the night under test, and notes when the wave is reported destroyed. A test
 * calls StartWave and then steps frames with RunUntil, mostly looking at the live list on each
 * frame and calling KillReady to make room for the next spawns. The last test runs the real farm
 * through the game harness instead.
 */
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/zombies/BossDie.h"
#include "game/zombies/EnemyModel.h"
#include "game/zombies/ZombieManager.h"
#include "tests/game/Farm.h"
#include "tests/game/zombies/ZombieWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using zombietest::ZombieWorld;

// Four spawn points round the player, opening as the level's do.
const glm::vec3 kPoints[] = {{0.f, 0.f, -25.f}, {25.f, 0.f, 0.f}, {-25.f, 0.f, 0.f}, {0.f, 0.f, 25.f}};

// Pauses of half a second to a second keep a wave short enough for the tests' time limits. The
// boss flag is derived from the boss count, so the two cannot disagree.
WaveData Wave(int full, int onField, int bosses) {
    WaveData w;
    w.fullcountOfWave = full;
    w.countOnField = onField;
    w.timeBetweenSpawn = {0.5f, 1.f};
    w.countofBoos = bosses;
    w.isHasBoss = bosses > 0;
    return w;
}

struct WaveWorld {
    std::unique_ptr<ZombieWorld> w;
    ZombieManager* manager = nullptr;
    bool guarded = false;
    int destroyed = 0;
    double destroyedAt = -1.0;
    hf::Subscription destroyedSub;

    // `night` gets `wave`; the nights before it are plain ones.
    WaveWorld(int night, WaveData wave) {
        // The scene is built and loaded inside the ZombieWorld constructor, so manager is set by
        // the time make_unique returns.
        w = std::make_unique<ZombieWorld>([&](hf::Scene& s) {
            manager = s.CreateGameObject("ZombieManager")->AddComponent<ZombieManager>();
            // The flag is read when the manager asks, so a test can set guarded after construction
            // as long as it does so before StartWave. The callback holds this object's address, so
            // a WaveWorld must stay where it was made.
            manager->hasBodyGuard = [this] { return guarded; };
            const auto& data = zombietest::Content().zombies;
            for (const auto& name : data.enemyTemplates) manager->enemyTemplates.push_back(&ZombieWorld::TemplateOf(name));
            for (const auto& name : data.bossTemplates) manager->bossTemplates.push_back(&ZombieWorld::TemplateOf(name));
            // Only the opening nights come from the real level; the positions are the four above,
            // each 25 m from the player.
            const auto& level = zombietest::Content().farm.zombieSpawnPoints;
            for (std::size_t i = 0; i < 4; ++i) {
                auto* point = s.CreateGameObject("ZombieSpawnPoint" + std::to_string(i));
                point->transform().localPosition = kPoints[i];
                manager->spawnPoint.push_back({point, level[i].openFromNight});
            }
            // Nights are looked up by index. For night 3 this puts plain waves at 0, 1 and 2, and
            // the wave under test lands at 3.
            manager->waves.nights.assign(static_cast<std::size_t>(night), Wave(4, 2, 0));
            manager->waves.nights.push_back(wave);
        });
        destroyedSub = ZombieManager::onWaveIsDestroyd.Subscribe([this] {
            ++destroyed;
            destroyedAt = hf::Time::Current().time;
        });
    }

    // A spawned zombie is a child of its spawn point, so its parent tells where it came out; -1
    // means it hangs under none of them.
    int PointOf(const Enemy& e) const {
        for (std::size_t i = 0; i < manager->spawnPoint.size(); ++i)
            if (e.transform().parent() == &manager->spawnPoint[i].point->transform()) return static_cast<int>(i);
        return -1;
    }
    // Kills every zombie of the wave that has been hurtable for a while.
    void KillReady() {
        // Works on a copy, because a killed zombie leaves the manager's list during the loop.
        auto alive = manager->enemyes;
        for (auto& h : alive)
            if (Enemy* e = h.Get(); e && e->health()->readyToDamage) e->health()->TakeDamage(100000);
    }
};

TEST(ZombieManager, SpawnPointsAndTemplatesOpenUpNightByNight) {
    WaveWorld ww(1, Wave(1, 1, 0));
    const ZombieManager& m = *ww.manager;
    struct {
        // The nights sit on both sides of each change: points open at 2, 4 and 9, the fourth
        // template at 5, and the boss point moves at 5, 11 and 16. These answers depend on the
        // night alone, so no wave is started.
        int night, points, templates, bossPoint;
    } cases[] = {{1, 1, 3, 0}, {2, 2, 3, 0}, {3, 2, 3, 0}, {4, 3, 3, 0}, {5, 3, 4, 1}, {8, 3, 4, 1},
                 {9, 4, 4, 1}, {10, 4, 4, 1}, {11, 4, 4, 2}, {15, 4, 4, 2}, {16, 4, 4, 3}, {40, 4, 4, 3}};
    for (auto c : cases) {
        EXPECT_EQ(m.OpenSpawnPoints(c.night), c.points) << "night " << c.night;
        EXPECT_EQ(m.TemplateCount(c.night), c.templates) << "night " << c.night;
        EXPECT_EQ(m.BossPoint(c.night), c.bossPoint) << "night " << c.night;
    }
}

TEST(ZombieManager, NightOneWithABodyguardBringsFiveMoreAndKeepsTheFieldCap) {
    WaveWorld ww(1, Wave(10, 4, 0));
    ww.guarded = true;
    ww.manager->StartWave(1);
    EXPECT_EQ(ww.manager->fullcount, 15);
    // Despite its name this starts at the full count, 10 and the bodyguard's 5, while nothing has
    // died yet.
    EXPECT_EQ(ZombieManager::curNumberDeadZombie, 15);
    EXPECT_EQ(ww.manager->curNumberWave, 1);
    EXPECT_TRUE(ww.w->log.Contains("1   wave"));
    // The pool hands the same Enemy out again after a death, so a pointer alone would count two
    // zombies as one. Its generation tells the lives apart, which is how 15 can be reached with at
    // most four on the field.
    std::set<std::pair<Enemy*, std::uint32_t>> seen;
    std::map<std::string, int> kinds;
    std::size_t most = 0;
    const bool ended = ww.w->RunUntil(
        [&] {
            for (auto& h : ww.manager->enemyes) {
                Enemy* e = h.Get();
                if (!e || !seen.insert({e, e->Generation()}).second) continue;
                EXPECT_EQ(ww.PointOf(*e), 0);
                ++kinds[e->gameObject().name];
            }
            // Measured before the kills, so it catches the field at its fullest.
            most = std::max(most, ww.manager->enemyes.size());
            ww.KillReady();
            return ww.destroyed > 0;
        },
        120.f);
    ASSERT_TRUE(ended);
    EXPECT_EQ(seen.size(), 15u);
    EXPECT_EQ(ww.manager->currentcount, 15);
    EXPECT_LE(most, 4u);
    EXPECT_EQ(kinds.count("Brute"), 0u) << "the last template waits for night 5";
    EXPECT_GE(kinds.size(), 2u);
}

TEST(ZombieManager, WithoutABodyguardTheWaveIsItsOwnCount) {
    WaveWorld ww(2, Wave(6, 3, 0));
    ww.guarded = false;
    ww.manager->StartWave(2);
    EXPECT_EQ(ww.manager->fullcount, 6);
    ww.manager->StartWave(0);
    EXPECT_EQ(ww.manager->curNumberWave, 2) << "night 0 belongs to the first battle";
}

TEST(ZombieManager, ALoneBossFollowsTheClearedWave) {
    struct {
        int night;
        const char* onlyTemplate;  // null: any boss
        int point;
        float Xhealth;
    } cases[] = {{3, "Rotter", 0, 0.3f}, {6, nullptr, 1, 1.f}};
    for (auto c : cases) {
        WaveWorld ww(c.night, Wave(2, 2, 1));
        auto* banner = ww.w->scene->CreateGameObject("WaveMessage");
        auto* left = banner->AddComponent<hf::Text>();
        // Hidden first, so that finding it active after StartWave shows the manager turned it on.
        banner->SetActive(false);
        ww.manager->waveMessage = banner;
        ww.manager->waveText = left;
        ww.manager->StartWave(c.night);
        EXPECT_TRUE(banner->activeSelf());
        EXPECT_EQ(left->text, "Zombies left: 3") << "two and the boss";
        double lastDeath = -1.0;
        Enemy* boss = nullptr;
        ASSERT_TRUE(ww.w->RunUntil(
            [&] {
                for (auto& h : ww.manager->enemyes)
                    if (Enemy* e = h.Get(); e && e->gameObject().GetComponent<BossDie>()) boss = e;
                if (boss) return true;
                // Holds fire until both ordinary zombies are out. The field then empties once, and
                // lastDeath is the moment the wave was cleared, from which the boss's delay is
                // measured.
                if (ww.manager->currentcount == 2 && !ww.manager->enemyes.empty()) {
                    ww.KillReady();
                    if (ww.manager->enemyes.empty()) lastDeath = hf::Time::Current().time;
                }
                return false;
            },
            60.f))
            << "night " << c.night;
        const double after = hf::Time::Current().time - lastDeath;
        // The boss may not come before the full delay. It may come up to one check interval later,
        // because the cleared field is noticed only at the next check, and 0.1 s more is allowed
        // for frame steps.
        EXPECT_GE(after, ZombieManager::BossDelay) << "night " << c.night;
        EXPECT_LE(after, ZombieManager::BossDelay + ZombieManager::ClearCheckInterval + 0.1) << "night " << c.night;
        if (c.onlyTemplate) {
            EXPECT_EQ(boss->gameObject().name, c.onlyTemplate);
        }
        EXPECT_EQ(ww.PointOf(*boss), c.point) << "night " << c.night;
        const int full = boss->enemyModel->enemyData.health;
        // The scaled health is cut to a whole number, not rounded: 155 at 0.3 would give 46, not
        // 46.5. On night 3 the boss has 0.3 of its health, on night 6 all of it.
        EXPECT_EQ(boss->health()->heath, static_cast<float>(static_cast<int>(static_cast<float>(full) * c.Xhealth)));
        EXPECT_EQ(ww.destroyed, 0);
        EXPECT_EQ(left->text, "Zombies left: 1");
        // Gives the fresh boss time to become hurtable, since the blow that follows does not check
        // for it.
        ww.w->Run(1.2f);
        boss->health()->TakeDamage(100000);
        // The counter changes within the blow itself, while the wave's end waits for the manager's
        // next check.
        EXPECT_EQ(left->text, "Zombies left: 0");
        const double bossDied = hf::Time::Current().time;
        ASSERT_TRUE(ww.w->RunUntil([&] { return ww.destroyed == 1; }, 3.f));
        EXPECT_LE(ww.destroyedAt - bossDied, ZombieManager::ClearCheckInterval + 0.1);
        EXPECT_FALSE(banner->activeSelf()) << "the banner goes with the wave";
    }
}

TEST(ZombieManager, SeveralBossesComeTenSecondsApartTakingTheTemplatesInTurn) {
    WaveWorld ww(12, Wave(1, 1, 3));
    ww.manager->StartWave(12);
    std::vector<std::pair<double, Enemy*>> bosses;  // none of them dies, so each is one zombie
    ASSERT_TRUE(ww.w->RunUntil(
        [&] {
            for (auto& h : ww.manager->enemyes) {
                Enemy* e = h.Get();
                if (!e || !e->gameObject().GetComponent<BossDie>()) continue;
                // The live list shows the same bosses on every frame, so each is recorded only at
                // first sight, and that time is its arrival.
                if (std::none_of(bosses.begin(), bosses.end(), [e](auto& b) { return b.second == e; })) {
                    bosses.emplace_back(hf::Time::Current().time, e);
                    EXPECT_GE(ww.PointOf(*e), 0);
                    EXPECT_EQ(e->health()->heath, static_cast<float>(e->enemyModel->enemyData.health));
                }
            }
            // Clears the single ordinary zombie so the bosses can start. It must stop once one has
            // come, since KillReady would kill bosses too.
            if (ww.manager->currentcount == 1 && bosses.empty()) ww.KillReady();
            return bosses.size() == 3;
        },
        60.f));
    // There are two boss templates for three bosses, so the third goes back to the first.
    const char* want[] = {"Butcher", "Rotter", "Butcher"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bosses[i].second->gameObject().name, want[i]) << i;
    // The gaps are measured between arrivals while the earlier bosses still live, so the next does
    // not wait for a death. The tolerance is three frames.
    EXPECT_NEAR(bosses[1].first - bosses[0].first, ZombieManager::BossDelay, 0.05);
    EXPECT_NEAR(bosses[2].first - bosses[1].first, ZombieManager::BossDelay, 0.05);
    EXPECT_EQ(ww.destroyed, 0) << "the wave ends only when every boss is dead";
}

TEST(ZombieManager, TheFarmsFirstNightComesOutOfItsSouthPoint) {
    // A saved game opens without the first battle, so the zombies in the state all belong to the
    // wave started by the command.
    gametest::Farm farm(gametest::Farm::SavedGame, "");
    auto& game = *farm.game;
    const auto lines = game.Run("frames 8\ncommand ZombieManager.StartWave 1\nrun 12");
    EXPECT_TRUE(GameHarness::HasLog(lines, "1   wave"));
    const auto state = game.State();
    const auto& manager = state["ZombieManager"];
    EXPECT_EQ(manager["curNumberWave"], 1);
    // The count is the content's own, without the five that a bodyguard adds on night one.
    EXPECT_EQ(manager["fullcount"], zombietest::Content().zombies.waves.nights[1].fullcountOfWave);
    const auto& zombies = state["zombies"];
    ASSERT_FALSE(zombies.empty());
    EXPECT_LE(zombies.size(), static_cast<std::size_t>(manager["countOnField"].get<int>()));
    EXPECT_EQ(manager["live"], zombies.size());
    // Point 0 is the only one open on night 1. The 40 m below leave room for the walk each zombie
    // has made since it came out.
    const glm::vec3 south = zombietest::Content().farm.zombieSpawnPoints[0].position;
    for (const auto& z : zombies) {
        EXPECT_NE(z["kind"], "brute");
        EXPECT_EQ(z["behaviour"], "pursuit");
        EXPECT_FALSE(z["isDead"]);
        const glm::vec3 at{z["position"][0].get<float>(), 0.f, z["position"][2].get<float>()};
        EXPECT_LT(glm::distance(at, south), 40.f) << "it came out of the south point: " << z.dump();
    }
    // The wave number is the manager's own: the next run starts without one.
    game.Run("relaunch\nframes 8");
    const auto next = game.State()["ZombieManager"];
    EXPECT_EQ(next["curNumberWave"], 0);
    EXPECT_EQ(next["curnumberOfWave"], 0);
}

}  // namespace
