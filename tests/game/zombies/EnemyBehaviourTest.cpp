#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"
#include "game/zombies/AngryBehaiviour.h"
#include "game/zombies/EnemyAttack.h"
#include "game/zombies/EnemyAttackTrigger.h"
#include "game/zombies/EnemyModel.h"
#include "game/zombies/PatrolBehaviour.h"
#include "game/zombies/PlayerTrigger.h"
#include "game/zombies/PlayerChaser.h"
#include "tests/game/zombies/ZombieWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using zombietest::kFrame;
using zombietest::ZombieWorld;

// Game-time moments of a zombie's signals, and of bites landing.
struct Moments {
    std::vector<double> bites, swings, follows;
    hf::Subscription biteSub, swingSub, followSub;
    // The handlers capture this, so a Moments has to stay where it was built. The bite signal is
    // shared by all zombies while the other two belong to e, so bites are e's own only while it is
    // the one zombie biting.
    explicit Moments(Enemy& e) {
        biteSub = EnemyAttack::onPlayerTakeDamage.Subscribe([this](int) { bites.push_back(hf::Time::Current().time); });
        swingSub = e.onAttack.Subscribe([this] { swings.push_back(hf::Time::Current().time); });
        followSub = e.onMoveToPlayer.Subscribe([this] { follows.push_back(hf::Time::Current().time); });
    }
};

// Runs the world until the player enters the zombie's attack reach and returns the game time of
// that entry. The player must still be outside when this is called. After 15 s without an entry it
// records a failure and returns -1, which also serves as the "not yet" mark during the wait.
double EnteredAt(ZombieWorld& w, Enemy& e) {
    auto* reach = e.gameObject().FindChild("AttackTrigger")->GetComponent<PlayerTrigger>();
    double entered = -1.0;
    auto sub = reach->onEnter.Subscribe([&] { entered = hf::Time::Current().time; });
    EXPECT_TRUE(w.RunUntil([&] { return entered >= 0.0; }, 15.f)) << "the zombie never reached the player";
    return entered;
}

TEST(EnemyBehaviour, ASetUpZombieRunsAtAFarPlayerThenPatrolsWhereItStands) {
    ZombieWorld w;
    // 25 m away: well outside its 14 m detection sphere.
    Enemy* e = w.Spawn("walker", {0.f, 0.f, 25.f}, 1.f, 1.f, 4.f);
    EXPECT_EQ(ZombieWorld::Behaviour(*e), "pursuit");
    w.Run(2.f);
    // At 2.8 m/s the zombie covers up to 5.6 m in 2 s, which would leave 19.4 m; the limit of 21 m
    // allows for a slow start.
    EXPECT_LT(w.Distance(*e), 21.f) << "it came at the player";
    EXPECT_EQ(e->enemyModel->runSpeed, 2.8f);
    // 2 + 2.1 = 4.1 s, just past the 4 s of pursuit given to Spawn.
    w.Run(2.1f);
    EXPECT_EQ(ZombieWorld::Behaviour(*e), "patrol");
    auto* patrol = e->Patrol;
    EXPECT_TRUE(w.log.Contains(PatrolBehaviour::StartMessage));
    const glm::vec3 origin = patrol->originPosition;
    // The loop below relies on this: from closer in, the zombie could notice the player and leave
    // its patrol.
    EXPECT_GT(glm::distance(origin, w.player->transform().position()), 14.f);
    for (int i = 0; i < 10; ++i) {
        w.Run(1.f);
        EXPECT_LT(glm::distance(e->transform().position(), origin), patrol->patrolRadius + 1.f);
        EXPECT_EQ(ZombieWorld::Behaviour(*e), "patrol") << "a far player is not noticed";
    }
}

TEST(EnemyBehaviour, PatrolPointsLieOnTheCircleFarEnoughFromTheZombie) {
    ZombieWorld w;
    Enemy* e = w.Spawn("walker", {15.f, 0.f, 15.f}, 1.f, 1.f, 0.5f);
    w.Run(1.f);
    auto* patrol = e->Patrol;
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 p = patrol->GetPatrolPoint();
        // The offset is taken flat, in x and z, so a difference in height does not count against
        // the radius.
        const glm::vec2 offset{p.x - patrol->originPosition.x, p.z - patrol->originPosition.z};
        EXPECT_LE(glm::length(offset), patrol->patrolRadius + 1e-3f);
        EXPECT_GE(glm::distance(p, e->transform().position()), patrol->minDistanceRatio * patrol->patrolRadius);
    }
    // With no attempts allowed no point can be found, and the zombie's own position is the
    // fallback.
    patrol->moveAttempts = 0;
    EXPECT_EQ(patrol->GetPatrolPoint(), e->transform().position());
}

TEST(EnemyBehaviour, WhatSendsAPatrollingZombieBackAfterThePlayer) {
    struct {
        const char* what;
        glm::vec3 zombieAt;
        float heard;  // the reach of a heard attack; 0 for none
        bool pursues;
    } cases[] = {
        {"a shot heard within its reach", {0.f, 0.f, 22.f}, 40.f, true},
        {"a shot heard from too far", {0.f, 0.f, 22.f}, 15.f, false},
        {"the player stepping into its sight", {0.f, 0.f, 12.f}, 0.f, true},
    };
    for (auto c : cases) {
        // The player starts at z = -20, more than 30 m from either starting place, so the zombie
        // can settle into patrol unnoticed. Moving the player to the origin then sets the distance
        // to about 22 m or 12 m. Against the 14 m detection sphere, only the last case can work by
        // sight.
        ZombieWorld w({}, {0.f, 0.f, -20.f});
        Enemy* e = w.Spawn("walker", c.zombieAt, 1.f, 1.f, 0.2f);
        w.Run(0.5f);
        ASSERT_EQ(ZombieWorld::Behaviour(*e), "patrol") << c.what;
        e->Patrol->patrolRadius = 0.f;  // it stays put while we look
        if (c.heard > 0.f) {
            // The move comes before the sound, so that the 22 m holds at the moment the attack is
            // heard.
            w.MovePlayer({0.f, 0.f, 0.f});
            PlayerController::onAttackSound.Raise(c.heard);
        } else {
            w.MovePlayer({0.f, 0.f, 0.f});
        }
        // Waiting out the longest hearing delay shows that a zombie still on patrol has ignored
        // the sound and is not merely slow to react.
        w.Run(Enemy::HeardDelayMax + 0.2f);
        EXPECT_EQ(ZombieWorld::Behaviour(*e), c.pursues ? "pursuit" : "patrol") << c.what;
    }
}

TEST(EnemyBehaviour, APlayerOffTheMeshIsAwaitedAtTheLastPointSeenOnIt) {
    ZombieWorld w({}, {10.f, 0.f, 0.f});
    Enemy* e = w.Spawn("walker", {-20.f, 0.f, 0.f});
    w.Run(1.f);
    EXPECT_EQ(EnemyLastPointSaver::GetLastPoint(), glm::vec3(10.f, 0.f, 0.f));
    // Up on a roof: 4 m over the field, where no mesh lies within reach.
    w.MovePlayer({10.f, 4.f, 0.f});
    const glm::vec3 last{10.f, 0.f, 0.f};
    ASSERT_TRUE(w.RunUntil([&] { return ZombieWorld::Behaviour(*e) == "waiting"; }, 20.f));
    const float stopped = glm::distance(e->transform().position(), last);
    // It halts between 1 and 5 m short of the saved point, not on it.
    EXPECT_GT(stopped, 1.f);
    EXPECT_LT(stopped, 5.f);
    // Half a second lets it come to rest before its standing place is noted.
    w.Run(0.5f);
    const glm::vec3 standing = e->transform().position();
    w.Run(3.f);
    EXPECT_EQ(ZombieWorld::Behaviour(*e), "waiting");
    EXPECT_LT(glm::distance(e->transform().position(), standing), 0.3f) << "it stands and waits";
    EXPECT_EQ(EnemyLastPointSaver::GetLastPoint(), last);

    w.MovePlayer({10.f, 0.f, 6.f});
    // One whole check interval plus a margin, so at least one check falls after the player is back
    // on the mesh.
    w.Run(AngryBehaiviour::CheckInterval + 0.1f);
    EXPECT_EQ(ZombieWorld::Behaviour(*e), "pursuit") << "the player can be reached again";
}

TEST(EnemyBehaviour, APlayerWithinReachIsBittenHalfASecondAfterEverySwing) {
    ZombieWorld w;
    Enemy* e = w.Spawn("walker", {0.f, 0.f, 6.f});
    Moments m(*e);
    const double entered = EnteredAt(w, *e);
    w.Run(5.f);
    ASSERT_GE(m.bites.size(), 3u);
    // Seconds after entry. With each bite half a second behind its swing, the swings fall at 0.3,
    // 2.3 and 4.3 s, one every 2 s. The 5 s run ends before a fourth bite at 6.8 s.
    const double want[] = {0.8, 2.8, 4.8};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(m.bites[i] - entered, want[i], 2.5 * kFrame) << "bite " << i;
    EXPECT_EQ(ZombieWorld::Behaviour(*e), "attack");
    EXPECT_TRUE(m.follows.empty());
    // Every bite costs the player the zombie's bite damage (no regeneration within 5 s of a hit).
    const auto* health = w.player->GetComponent<PlayerHealth>();
    EXPECT_EQ(health->heath, health->startheath - static_cast<float>(m.bites.size()) * static_cast<float>(e->gameObject().GetComponentInChildren<EnemyAttack>()->damage));
}

TEST(EnemyBehaviour, APlayerWhoStepsAwayDuringTheSwingIsMissed) {
    ZombieWorld w;
    Enemy* e = w.Spawn("walker", {0.f, 0.f, 6.f});
    Moments m(*e);
    EnteredAt(w, *e);
    ASSERT_TRUE(w.RunUntil([&] { return !m.swings.empty(); }, 1.f));
    w.MovePlayer({0.f, 0.f, -8.f});
    // This outlasts the 0.5 s from swing to bite, so an empty list means a miss and not a bite
    // still to come. It also covers the 0.3 s before the zombie follows.
    w.Run(0.6f);
    EXPECT_TRUE(m.bites.empty());
    EXPECT_EQ(m.follows.size(), 1u) << "it follows 0.3 s after the player left";
    EXPECT_EQ(ZombieWorld::Behaviour(*e), "pursuit");
}

TEST(EnemyBehaviour, ComingBackWithinTheCoolDownStartsTheSwingsOver) {
    ZombieWorld w;
    Enemy* e = w.Spawn("walker", {0.f, 0.f, 6.f});
    Moments m(*e);
    EnteredAt(w, *e);
    ASSERT_TRUE(w.RunUntil([&] { return !m.swings.empty(); }, 1.f));
    // The first bite lands at 0.5 s, so nothing from the first swing is pending when the player
    // leaves.
    w.Run(0.6f);
    const glm::vec3 stand = w.player->transform().position();
    w.MovePlayer(stand + glm::vec3(0.f, 0.f, -6.f));
    // Half of the 0.3 s cool-down, so the zombie has not yet set off after the player.
    w.Run(0.15f);
    w.MovePlayer(stand);
    auto* reach = e->gameObject().FindChild("AttackTrigger")->GetComponent<PlayerTrigger>();
    double back = -1.0;
    auto sub = reach->onEnter.Subscribe([&] { back = hf::Time::Current().time; });
    ASSERT_TRUE(w.RunUntil([&] { return back >= 0.0; }, 0.2f));
    const std::size_t swingsBefore = m.swings.size();
    w.Run(0.5f);
    EXPECT_TRUE(m.follows.empty()) << "the cool-down was dropped";
    ASSERT_EQ(m.swings.size(), swingsBefore + 1);
    // The delay counts from the return. Had the old 2 s rhythm gone on, the next swing would have
    // come over a second after the return, beyond the 0.5 s run.
    EXPECT_NEAR(m.swings.back() - back, EnemyAttackTrigger::SwingDelay, 2.5 * kFrame);
}

TEST(EnemyBehaviour, AShotDuringTheAttackSendsItBackToPursuitUntilTheNextSwing) {
    ZombieWorld w;
    Enemy* e = w.Spawn("walker", {0.f, 0.f, 6.f});
    Moments m(*e);
    EnteredAt(w, *e);
    ASSERT_TRUE(w.RunUntil([&] { return !m.swings.empty(); }, 1.f));
    // The shot falls between the swing and its bite, while the attack is still selected.
    w.Run(0.2f);
    ASSERT_EQ(ZombieWorld::Behaviour(*e), "attack");
    e->health()->TakeDamage(10);
    EXPECT_EQ(ZombieWorld::Behaviour(*e), "pursuit");
    // The next swing is due 2 s after the first, about 1.8 s from here, and the shot does not
    // cancel it.
    ASSERT_TRUE(w.RunUntil([&] { return m.swings.size() == 2; }, 2.5f));
    EXPECT_EQ(ZombieWorld::Behaviour(*e), "attack");
}

TEST(EnemyBehaviour, ZombiesEatTheDeadPlayerInsteadOfBitingAgain) {
    ZombieWorld w;
    Enemy* e = w.Spawn("walker", {0.f, 0.f, 6.f});
    Moments m(*e);
    EnteredAt(w, *e);
    // One second after entry takes in the bite at 0.8 s and stops well before the one at 2.8 s.
    w.Run(1.f);
    ASSERT_EQ(m.bites.size(), 1u);
    int eating = 0;
    auto sub = e->onBiting.Subscribe([&] { ++eating; });
    PlayerHealth::onSetDamage.Raise(1000);
    ASSERT_FALSE(PlayerStates::isAlive);
    // This runs to 5 s after entry, where a zombie that kept biting would have landed two more
    // bites, at 2.8 and 4.8 s.
    w.Run(4.f);
    EXPECT_EQ(m.bites.size(), 1u);
    EXPECT_GT(eating, 100) << "the eating signal comes at every physics step";
    auto* anim = e->gameObject().GetComponentInChildren<hf::Animator>();
    EXPECT_TRUE(anim->GetBool("Biting"));
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Eat");
}

TEST(EnemyBehaviour, ADeadZombieStopsItsAgentAndFallsWithOneOfItsDeaths) {
    ZombieWorld w;
    Enemy* e = w.Spawn("walker", {0.f, 0.f, 12.f});
    // A new zombie takes no damage in its first second, so the killing blow has to wait.
    w.Run(1.2f);
    e->health()->TakeDamage(500);
    EXPECT_EQ(ZombieWorld::Behaviour(*e), "");
    EXPECT_FALSE(e->gameObject().GetComponent<hf::NavMeshAgent>()->enabled());
    e->ChasePlayer();
    EXPECT_EQ(ZombieWorld::Behaviour(*e), "") << "nothing is selected any more";
    w.Run(0.3f);
    auto* anim = e->gameObject().GetComponentInChildren<hf::Animator>();
    const auto state = anim->GetCurrentAnimatorStateInfo();
    EXPECT_EQ(state.name, "Die");
    // Which death is played is left to chance, so any clip from the content's list will do.
    bool known = false;
    for (const auto& clip : zombietest::Content().zombies.deathClips) known |= clip.name == state.clipName;
    EXPECT_TRUE(known) << state.clipName;
}

TEST(EnemyBehaviour, ThePlayerChaserSetsOffAfterAMomentAndHeadsForThePlayer) {
    ZombieWorld w({}, {8.f, 0.f, 8.f});
    auto* o = w.scene->CreateGameObject("Chaser");
    o->transform().localPosition = {-10.f, 0.f, -10.f};
    auto* agent = o->AddComponent<hf::NavMeshAgent>();
    // The smallest controller that will serve: one state to stand in and the "Walk" flag, which is
    // read back below.
    auto controller = std::make_shared<hf::AnimatorController>();
    controller->AddParameter("Walk", hf::AnimatorParameterType::Bool);
    controller->AddLayer("Base").AddState({.name = "Idle", .clip = {.name = "Idle"}});
    auto* anim = o->AddComponent<hf::Animator>();
    anim->SetController(controller);
    o->AddComponent<PlayerChaser>();
    // The wait before setting off varies, so the limit is twice the longest one plus half a
    // second.
    const float longest = 2.f * PlayerChaser::MaxWaitSeconds + 0.5f;
    ASSERT_TRUE(w.RunUntil([&] { return agent->hasPath(); }, longest));
    EXPECT_TRUE(anim->GetBool("Walk"));
    EXPECT_LT(glm::distance(agent->destination(), w.player->transform().position()), 0.5f);
}

}  // namespace
