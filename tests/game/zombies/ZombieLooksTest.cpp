// The parts of a zombie that only show or sound: highlight, flames, the crawler's colliders, a
// boss's footfalls and fall, and the ambush scare.
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/player/PlayerHealth.h"
#include "game/zombies/BossAnimationEvents.h"
#include "game/zombies/ColliderCrawl.h"
#include "game/zombies/DieEffect.h"
#include "game/zombies/EnemyHealthSlider.h"
#include "game/zombies/EnemyOutlinerManager.h"
#include "game/zombies/FireFXDamage.h"
#include "game/zombies/Scrimer.h"
#include "game/zombies/StepEffect.h"
#include "game/zombies/ZombieModel.h"
#include "tests/game/zombies/ZombieWorld.h"

#include <gtest/gtest.h>

namespace {

using zombietest::ZombieWorld;

bool Outlined(Enemy& e) { return e.gameObject().GetComponent<ZombieModel>()->outline->isOn(); }

TEST(ZombieLooks, ZombiesInsideTheHighlightVolumeAreOutlinedUntilTheyDie) {
    ZombieWorld w([](hf::Scene& s) {
        // The box reaches 8 m from the origin along x and z. The zombie starts at z = 20 and walks
        // toward the player at the origin, so it begins outside and enters at about z = 8.
        auto* zone = s.CreateGameObject("EnemyOutlinerManager");
        zone->transform().localPosition = {0.f, 1.f, 0.f};
        auto* box = zone->AddComponent<hf::BoxCollider>();
        box->size = {16.f, 2.f, 16.f};
        box->isTrigger = true;
        zone->AddComponent<EnemyOutlinerManager>();
    });
    Enemy* e = w.Spawn("walker", {0.f, 0.f, 20.f});
    w.Run(2.f);
    EXPECT_FALSE(Outlined(*e)) << "still outside";
    ASSERT_TRUE(w.RunUntil([&] { return Outlined(*e); }, 8.f));
    // The extra half metre beyond the box's edge leaves room for the body to touch the trigger
    // before its centre crosses.
    EXPECT_LT(e->transform().position().z, 8.5f);
    e->health()->TakeDamage(1000);
    // No frame has run since the blow, so the outline must go off within TakeDamage itself. The
    // second check, a second later, makes sure the volume does not light the body again.
    EXPECT_FALSE(Outlined(*e));
    w.Run(1.f);
    EXPECT_FALSE(Outlined(*e)) << "a dead zombie is not highlighted";
}

TEST(ZombieLooks, FlamesLastFiveToNineWholeSecondsFromTheLastBurn) {
    ZombieWorld w;
    Enemy* e = w.Spawn("walker", {0.f, 0.f, 20.f});
    auto* fire = e->gameObject().GetComponent<FireFXDamage>();
    EXPECT_FALSE(fire->fire->activeSelf());
    fire->ShowFire();
    // Just under the shortest burn of five seconds, so the flames must still show whatever length
    // was drawn.
    w.Run(4.9f);
    EXPECT_TRUE(fire->fire->activeSelf());
    fire->ShowFire();
    // This ends 9.8 s after the first burn, past the longest length of nine, so only a restarted
    // timer can keep the flames up. The next 4.2 s end 9.1 s after the second burn, when they must
    // be out.
    w.Run(4.9f);
    EXPECT_TRUE(fire->fire->activeSelf()) << "burning again restarts the timer";
    w.Run(4.2f);
    EXPECT_FALSE(fire->fire->activeSelf());
}

TEST(ZombieLooks, ACrawlerRearsUpToStrikeAndLiesDownToFollow) {
    ZombieWorld w;
    Enemy* e = w.Spawn("crawler", {0.f, 0.f, 5.f});
    auto* crawl = e->gameObject().GetComponent<ColliderCrawl>();
    ASSERT_NE(crawl, nullptr);
    int swings = 0;
    auto sub = e->onAttack.Subscribe([&] { ++swings; });
    ASSERT_TRUE(w.RunUntil([&] { return swings > 0; }, 10.f));
    EXPECT_TRUE(crawl->capsuleV->enabled());
    EXPECT_FALSE(crawl->capsuleH->enabled());
    // Ten metres beyond the origin the player is out of reach, so the crawler has to stop striking
    // and follow, which swaps the two capsules back.
    w.MovePlayer({0.f, 0.f, -10.f});
    w.Run(0.5f);
    EXPECT_FALSE(crawl->capsuleV->enabled());
    EXPECT_TRUE(crawl->capsuleH->enabled());
    e->health()->TakeDamage(1000);
    // Death turns off both capsules at once, with no frame in between, whichever pose the crawler
    // was in.
    EXPECT_FALSE(crawl->capsuleV->enabled());
    EXPECT_FALSE(crawl->capsuleH->enabled());
}

TEST(ZombieLooks, TheHealthBarRidesOverTheHeadOfACrawlerLyingOrRearedUp) {
    ZombieWorld w;
    Enemy* e = w.Spawn("crawler", {0.f, 0.f, 5.f});
    const hf::Transform& head = e->health()->headCollider->transform();
    const hf::Transform& bar = e->gameObject().GetComponent<EnemyHealthSlider>()->slider->transform();
    // The bar must float 0.3 to 0.5 m above the head and stay within 5 cm of it sideways. The
    // sideways distance leaves out height, so a crawler and an upright zombie meet the same rule.
    const auto expectOverHead = [&](const char* when) {
        const glm::vec3 gap = bar.position() - head.position();
        EXPECT_GT(gap.y, 0.3f) << when;
        EXPECT_LT(gap.y, 0.5f) << when;
        EXPECT_LT(glm::length(glm::vec2(gap.x, gap.z)), 0.05f) << when;
    };
    w.Run(0.5f);
    // Makes sure the head really is low, so that the first reading is of the crawling pose and not
    // of a raised one.
    ASSERT_LT(head.position().y, 1.f);
    expectOverHead("crawling");
    int swings = 0;
    auto sub = e->onAttack.Subscribe([&] { ++swings; });
    // The bar follows a frame behind the pose, so it is read while the raised head holds still.
    glm::vec3 last{0.f};
    ASSERT_TRUE(w.RunUntil(
        [&] {
            // Less than 5 mm between two calls means under 0.3 m/s at 60 frames a second. This
            // relies on RunUntil asking once a frame, since each call stores the head's position
            // for the next.
            const bool still = glm::distance(head.position(), last) < 0.005f;
            last = head.position();
            return swings > 0 && head.position().y > 1.5f && still;
        },
        10.f));
    expectOverHead("reared up to strike");
}

TEST(ZombieLooks, ABossMarksItsFootfallsAndTheTwoBeatsOfItsFall) {
    ZombieWorld w;
    Enemy* boss = w.Spawn("rotter", {0.f, 0.f, 25.f});
    auto* steps = boss->gameObject().GetComponent<StepEffect>();
    auto* fall = boss->gameObject().GetComponent<DieEffect>();
    ASSERT_NE(steps, nullptr);
    int footfalls = 0, beats = 0;
    auto stepSub = steps->OnStep.Subscribe([&] { ++footfalls; });
    auto fallSub = fall->OnDie.Subscribe([&] { ++beats; });
    w.Run(3.f);
    EXPECT_GE(footfalls, 4) << "two footfalls a stride";
    EXPECT_TRUE(w.log.Contains("Left"));
    EXPECT_EQ(beats, 0);
    boss->health()->TakeDamage(100000);
    // Taken after the fatal blow but before another frame runs, so the count that follows holds
    // just the steps made after death; one is allowed for the frame it fell in.
    const int walking = footfalls;
    w.Run(3.5f);
    EXPECT_EQ(beats, 2);
    EXPECT_LE(footfalls - walking, 1) << "past the frame it fell in, a boss takes no more steps";
}

// The ambush volume round the player, with its figure beside it.
struct Ambush {
    Scrimer* scrimer = nullptr;  // before the world, which sets it while it builds
    ZombieWorld w;
    std::vector<int> blows;
    hf::Subscription blowSub;
    Ambush()
        : w([this](hf::Scene& s) {
              // The volume covers x from 8 to 12 and z from -2 to 2. The player starts at the
              // origin, outside it, so nothing begins until a test moves the player in.
              auto* zone = s.CreateGameObject("Scrimer");
              zone->transform().localPosition = {10.f, 1.f, 0.f};
              auto* box = zone->AddComponent<hf::BoxCollider>();
              box->size = {4.f, 2.f, 4.f};
              box->isTrigger = true;
              scrimer = zone->AddComponent<Scrimer>();
              scrimer->fulltimer = 1.f;
          }) {
        // The damage event belongs to the class and not to this world's player. The subscription
        // is declared after the list it fills, so it is destroyed first.
        blowSub = PlayerHealth::onSetDamage.Subscribe([this](int d) { blows.push_back(d); });
    }
};

TEST(ZombieLooks, TheScareHitsOnlyAPlayerStillInsideWhenTheBlowLands) {
    // With fulltimer at 1 s, the lunge starts after one second inside and the blow lands between
    // 1.8 and 2.4 s. The leaving times fall before the lunge, between lunge and blow, and after
    // the blow.
    struct {
        const char* what;
        float leaveAfter;  // s inside; 0 stays
        int blows;
    } cases[] = {
        {"stays", 0.f, 1},
        {"leaves before the lunge", 0.6f, 0},
        {"leaves during the lunge", 1.8f, 0},
        {"leaves just after the blow", 2.4f, 1},
    };
    for (auto c : cases) {
        Ambush a;
        int lunges = 0;
        auto sub = a.scrimer->onActive.Subscribe([&] { ++lunges; });
        a.w.MovePlayer({10.f, 0.f, 0.f});
        if (c.leaveAfter > 0.f) {
            a.w.Run(c.leaveAfter);
            a.w.MovePlayer({0.f, 0.f, 0.f});
        }
        a.w.Run(4.f);
        ASSERT_EQ(static_cast<int>(a.blows.size()), c.blows) << c.what;
        if (c.blows) {
            EXPECT_EQ(a.blows[0], Scrimer::Damage);
        }
        EXPECT_TRUE(a.w.log.Contains(Scrimer::EnterMessage));
        // The lunge depends only on still being inside when fulltimer runs out: leaving at 0.6 s
        // gives none, while leaving at 1.8 s gives one although its blow misses.
        EXPECT_EQ(lunges, c.leaveAfter > 0.f && c.leaveAfter < a.scrimer->fulltimer ? 0 : 1) << c.what;
    }
}

TEST(ZombieLooks, OneScarePerVisit) {
    Ambush a;
    a.w.MovePlayer({10.f, 0.f, 0.f});
    a.w.Run(6.f);
    EXPECT_EQ(a.blows.size(), 1u) << "staying on does not repeat it";
    a.w.MovePlayer({0.f, 0.f, 0.f});
    // A fifth of a second outside, 12 frames, is enough for the exit to count and make the scare
    // ready again.
    a.w.Run(0.2f);
    a.w.MovePlayer({10.f, 0.f, 0.f});
    a.w.Run(3.f);
    EXPECT_EQ(a.blows.size(), 2u) << "a new visit, a new scare";
}

}  // namespace
