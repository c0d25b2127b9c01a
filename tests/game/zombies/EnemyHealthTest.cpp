/*
 * Checks how zombies gain, lose and regain health: scaling by wave, the protected first second,
 * hits, death, and reuse through the pool. Damage comes either straight from TakeDamage or from
 * Gun, which fires a real WeaponAttacker so that the colliders decide what is hit. Tests that do
 * harm first run the world for more than a second, because earlier damage is ignored. The last
 * test covers the choice of body model.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/CrosshairProbe.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponAttacker.h"
#include "game/weapons/WeaponModel.h"
#include "game/zombies/EnemyLayers.h"
#include "game/zombies/EnemyModel.h"
#include "game/zombies/EnemyOutLine.h"
#include "game/zombies/ZombieModel.h"
#include "tests/game/zombies/ZombieWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zombietest::ZombieWorld;

constexpr glm::vec3 kFar{20.f, 0.f, 20.f};  // out of the player's reach and sight

// A ranged weapon's own attacker in the stand-in player's hands, shooting through the crosshair
// of a camera put where each shot comes from.
struct Gun {
    hf::Camera* camera = nullptr;
    CrosshairProbe* crosshair = nullptr;
    WeaponModel* model = nullptr;
    WeaponAttacker* attacker = nullptr;

    // Builds the camera, the crosshair probe on the player, and a weapon parented to the player.
    // The scene holds these objects, so they outlive a temporary Gun; a second Gun in the same
    // world would add another camera and probe.
    explicit Gun(ZombieWorld& w) {
        auto* view = w.scene->CreateGameObject("MainCamera");
        view->tag = "MainCamera";
        camera = view->AddComponent<hf::Camera>();
        crosshair = w.player->AddComponent<CrosshairProbe>();
        auto* gun = w.scene->CreateGameObject("Gun", &w.player->transform());
        model = gun->AddComponent<WeaponModel>();
        gun->AddComponent<Weapon>()->weaponModel = model;
        attacker = gun->AddComponent<WeaponAttacker>();
    }
    // One shot of `damage` from `from` towards `to`, reaching just that far.
    void Shoot(glm::vec3 from, glm::vec3 to, int damage) {
        camera->transform().SetPosition(from);
        camera->transform().LookAt(to);
        // The crosshair is taken after the camera has been placed and before the shot; taken
        // earlier, it would still reflect the previous aim.
        crosshair->Take();
        model->damage = damage;
        model->shootDistance = glm::distance(from, to);
        attacker->Shoot(model->CurrentCapacity());
    }
};

TEST(EnemyHealth, SetUpScalesTheKindByTheWaveTruncatingEachProduct) {
    ZombieWorld w;
    struct {
        const char* kind;
        float Xhealth, Xdamage;
        int health, bite;
    } cases[] = {
        {"recruit", 0.1f, 0.1f, 15, 1},   // the first battle's tenth
        {"walker", 1.f, 1.f, 100, 10},
        {"runner", 0.3f, 1.5f, 21, 12},
        {"walker", 0.7f, 0.7f, 70, 7},    // 7 exactly in float, not 6.99...
        {"rotter", 0.3f, 1.f, 270, 25},   // an early boss
    };
    for (auto c : cases) {
        Enemy* e = w.Spawn(c.kind, kFar, c.Xhealth, c.Xdamage);
        EXPECT_EQ(e->enemyModel->maxHealth, c.health) << c.kind << " x" << c.Xhealth;
        EXPECT_EQ(e->enemyModel->damage, c.bite) << c.kind << " x" << c.Xdamage;
        // Health starts full, at the scaled maximum.
        EXPECT_EQ(e->health()->heath, static_cast<float>(c.health));
    }
    // A model filled in by hand shows the cut without a world: 95 x 0.3 = 28.5, and the fraction
    // is dropped to give 28.
    EnemyModel model;
    model.enemyData.health = 95;
    model.Setup(0.3f, 1.f);
    EXPECT_EQ(model.maxHealth, 28);
}

TEST(EnemyHealth, TheFirstSecondInPlayTakesNoDamageAndRaysPassThrough) {
    ZombieWorld w;
    Enemy* e = w.Spawn("walker", kFar);
    EnemyHealth& h = *e->health();
    // Casts along x at chest height, 1 m up, from 5 m to one side and 10 m long, so the zombie
    // stands at the middle of the ray. The position is read at each call because the zombie moves
    // between the two casts.
    auto chestRay = [&](hf::RaycastHit& hit) {
        const glm::vec3 chest = e->transform().position() + glm::vec3(0.f, 1.f, 0.f);
        return hf::Physics::Raycast(chest - glm::vec3(5.f, 0.f, 0.f), {1.f, 0.f, 0.f}, 10.f, hit);
    };
    w.Run(0.5f);
    h.TakeDamage(40);
    EXPECT_EQ(h.heath, 100.f);
    hf::RaycastHit hit;
    EXPECT_FALSE(chestRay(hit));
    // 0.5 + 0.6 = 1.1 s, so the two halves of the test lie on either side of the first second. The
    // same 40 damage now counts: 100 - 40 = 60.
    w.Run(0.6f);
    h.TakeDamage(40);
    EXPECT_EQ(h.heath, 60.f);
    ASSERT_TRUE(chestRay(hit));
    EXPECT_EQ(hit.collider->gameObject().tag, "Enemy");
    EXPECT_EQ(hit.collider->gameObject().layer, EnemyLayers::Body);
}

TEST(EnemyHealth, ARayThroughHeadAndBodyCountsOneDeath) {
    ZombieWorld w;
    std::vector<Enemy*> dead;
    auto sub = Enemy::onDeadZombie.Subscribe([&](Enemy* e) { dead.push_back(e); });
    // At a tenth of its strength the recruit has 15 health, so the first 25 damage hit kills it
    // and the second finds it already dead.
    Enemy* e = w.Spawn("recruit", kFar, 0.1f, 0.1f);
    w.Run(1.2f);
    int deathSignals = 0;
    auto signal = e->onDeath.Subscribe([&] { ++deathSignals; });
    const glm::vec3 head = e->health()->headCollider->transform().position();
    // From behind and a little below the head: the ray crosses the skull, then the body.
    const glm::vec3 from = head + glm::vec3(0.f, -0.3f, -3.f);
    // The target lies half as far again beyond the head. Since Shoot reaches only as far as its
    // target, aiming at the head itself would end the ray before the body: about 3 m to the head,
    // 4.5 m in all.
    Gun(w).Shoot(from, head + (head - from) * 0.5f, 25);
    EXPECT_EQ(deathSignals, 2) << "the body hit reaches the dead zombie too";
    EXPECT_EQ(dead.size(), 1u);
    EXPECT_EQ(e->health()->heath, 0.f);
    EXPECT_TRUE(e->IsDead());
    EXPECT_FALSE(e->health()->capsuleCollider->enabled());
    EXPECT_FALSE(e->health()->headCollider->enabled());
    e->health()->TakeDamage(10);
    EXPECT_EQ(dead.size(), 1u) << "damage from sources without colliders still counts once";
}

TEST(EnemyHealth, HitsBelowTheLastOneWoundAndSendItAfterThePlayer) {
    ZombieWorld w;
    Enemy* e = w.Spawn("walker", kFar, 1.f, 1.f, 2.f);
    // The 2 s of pursuit given to Spawn are over by now, so a later return to pursuit must come
    // from the hits.
    w.Run(3.f);
    ASSERT_EQ(ZombieWorld::Behaviour(*e), "patrol");
    int wounds = 0;
    auto sub = e->takeDamageHook.Subscribe([&] { ++wounds; });
    // 3 x 25 = 75 of 100 health, which leaves 25, so none of these hits is the last.
    for (int i = 0; i < 3; ++i) e->health()->TakeDamage(25);
    EXPECT_EQ(wounds, 3);
    EXPECT_EQ(e->health()->heath, 25.f);
    EXPECT_FALSE(e->IsDead());
    EXPECT_EQ(ZombieWorld::Behaviour(*e), "pursuit");
}

TEST(EnemyHealth, TheBodyGoesBackToThePoolTenSecondsAfterDeathAndComesBackWithTheNewNight) {
    ZombieWorld w;
    Enemy* e = w.Spawn("recruit", kFar, 0.1f, 0.1f);
    w.Run(1.1f);
    auto* outline = e->health()->capsuleCollider->gameObject().GetComponent<EnemyOutLine>();
    e->health()->TakeDamage(100);
    EXPECT_FALSE(outline->isneed);
    // The reference stays valid through the pooling below, because the body is switched off and
    // handed out again, not destroyed.
    const hf::Transform& head = e->health()->headCollider->transform();
    w.Run(9.8f);
    EXPECT_TRUE(e->gameObject().activeInHierarchy()) << "the body still lies there";
    EXPECT_LT(head.position().y, 1.f) << "lying dead";
    // 9.8 + 0.3 = 10.1 s, so the two checks stand on either side of the ten seconds.
    w.Run(0.3f);
    EXPECT_FALSE(e->gameObject().activeInHierarchy());
    EXPECT_EQ(w.pool->IdleCount("Recruit"), 1u);

    // Other factors than the first time show that the setup runs afresh: health 150 x 1.5 = 225
    // and damage 10 x 2 = 20, with nothing kept from the weak first life.
    Enemy* again = w.Spawn("recruit", kFar, 1.5f, 2.f);
    EXPECT_EQ(again, e) << "the pool hands the same zombie out again";
    // The animator needs frames to pose the body again before the height of the head means
    // anything.
    w.Frames(2);
    EXPECT_GT(head.position().y, 1.5f) << "it comes back standing, not in its death pose";
    auto* animator = again->gameObject().GetComponent<ZombieModel>()->Worn()->GetComponent<hf::Animator>();
    EXPECT_NE(animator->GetCurrentAnimatorStateInfo().name, "Die");
    EXPECT_FALSE(again->IsDead());
    EXPECT_EQ(again->enemyModel->maxHealth, 225);
    EXPECT_EQ(again->enemyModel->damage, 20);
    EXPECT_EQ(again->health()->heath, 225.f);
    EXPECT_TRUE(outline->isneed) << "it can be highlighted again";
    outline->Indicate();
    auto* model = again->gameObject().GetComponent<ZombieModel>();
    EXPECT_TRUE(model->outline->isOn());
    EXPECT_EQ(ZombieWorld::Behaviour(*again), "pursuit");
}

TEST(EnemyHealth, EachZombieWearsOneOfItsBodiesForGood) {
    ZombieWorld w;
    // The body is picked per zombie, so several are spawned to make it likelier that different
    // ones are tried.
    for (int i = 0; i < 6; ++i) {
        Enemy* e = w.Spawn("walker", kFar + glm::vec3(static_cast<float>(i), 0.f, 0.f));
        auto* model = e->gameObject().GetComponent<ZombieModel>();
        int shown = 0;
        // Adding the flags counts the bodies switched on; exactly one may be.
        for (auto& m : model->zombieModels) shown += m->activeSelf();
        EXPECT_EQ(shown, 1);
        // This has to stop the test on failure, since the next line reads through the pointer.
        ASSERT_TRUE(model->outline);
        EXPECT_TRUE(model->outline->gameObject().activeSelf()) << "the outline is the worn body's";
    }
}

}  // namespace
