/*
 * Fires the weapons in a simulated world and checks the timing, damage, effects, sounds and the
 * figure's pose that follow. Range sets up an aiming player, hands a pool to the weapons'
 * attackers and records the frame of each signal; tests grant a weapon, place targets along the
 * crosshair ray and pull the trigger. Frames last a sixtieth of a second, so recorded frame
 * numbers divided by 60 give seconds, and timing checks allow a frame or two either way. A weapon
 * must be past its change and the player aiming before a pull can fire.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Flash.h"
#include "engine/render/TrailRenderer.h"
#include "game/audio/SoundRecipes.h"
#include "game/core/pool/ObjectPool.h"
#include "game/player/InventoryManager.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/weapons/ShootHitPoolElement.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponAmmo.h"
#include "game/weapons/WeaponAttacker.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/WeaponModel.h"
#include "game/weapons/WeaponVisual.h"
#include "game/zombies/EnemyHealth.h"
#include "game/zombies/EnemyModel.h"
#include "tests/game/player/ControlledPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using Develop::Utils::Pool::ObjectPool;

// The player aiming down the range, every weapon in reach of a pool, and the weapons' signals.
struct Range : playertest::ControlledPlayer {
    WeaponManager* arsenal = Find<WeaponManager>();
    ObjectPool* pool = nullptr;
    // Declared ahead of the subscriptions below, since members are built in order and the handlers
    // write into these. The handlers also hold this object's address, so a Range must stay where
    // it was built.
    std::vector<std::int64_t> shots, attacks, clicks, toAxe;  // frames
    std::vector<std::pair<bool, std::int64_t>> reloads;
    int headShots = 0;
    hf::Subscription a = Weapon::onShoot.Subscribe([this] { shots.push_back(hf::Time::Current().frameCount); });
    hf::Subscription b = Weapon::onAttack.Subscribe([this] { attacks.push_back(hf::Time::Current().frameCount); });
    hf::Subscription c = Weapon::onReload.Subscribe([this](bool on) { reloads.emplace_back(on, hf::Time::Current().frameCount); });
    hf::Subscription d = Weapon::onChangeToAxe.Subscribe([this] { toAxe.push_back(hf::Time::Current().frameCount); });
    hf::Subscription e = WeaponAttacker::onHeadShot.Subscribe([this] { ++headShots; });
    // The empty click is signalled by each weapon separately, unlike the static signals above, so
    // one subscription per weapon is kept here.
    std::vector<hf::Subscription> clickSubs;

    Range() {
        pool = scene->CreateGameObject("Pool")->AddComponent<ObjectPool>();
        scene->services().BindInstance(pool);
        for (auto& w : arsenal->weapons) {
            // The attackers are given the pool by hand, because it is created here after the
            // player's world has been built.
            w->gameObject().GetComponent<WeaponAttacker>()->Construct(pool);
            clickSubs.push_back(w->onEmptyWeapon.Subscribe([this] { clicks.push_back(hf::Time::Current().frameCount); }));
        }
        // Aiming is the default for these tests; the frame lets the player take in the held input
        // before the first pull.
        Hold("aim", true);
        Frames(1);
    }

    Weapon* W(WeaponName n) const { return arsenal->Find(n); }
    WeaponModel* M(WeaponName n) const { return W(n)->weaponModel.Get(); }
    WeaponName Current() const { return arsenal->currentWeapon ? arsenal->currentWeapon->Name() : WeaponName::nothing; }
    // In the hands and past its change, so it may fire and be switched.
    void Grant(WeaponName n, int ammo) {
        // The wait covers the lock on switching and the further time until the weapon may fire.
        // Waiting for the lock alone would leave the first pull without effect.
        InventoryManager::onTakeWeapon.Raise(n, ammo);
        Run(TPSController::ChangeLock + TPSController::ChangeReady + 0.05f);
    }
    // Writes the counts straight in, with no grant or reload, so a test can start from an empty
    // magazine and a known reserve.
    void Load(WeaponName n, int magazine, int reserve) {
        M(n)->currentCapasityOfMagazine = magazine;
        M(n)->weaponAmmo->ammo = reserve;
    }
    void Pull() { arsenal->Attack(); }
    // Attack requests every frame, as a held trigger gives.
    void PullFor(float seconds) {
        // Adding a half rounds to the nearest whole frame where the cast alone would cut down: 2 s
        // gives 120 requests, 0.5 s gives 30.
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) {
            Pull();
            Frames(1);
        }
    }
    // A zombie of 1000 hit points, ready to be hurt, with a body and maybe a head where the
    // crosshair ray is `bodyAt` and `headAt` m from the camera.
    EnemyHealth* Zombie(float bodyAt, std::optional<float> headAt = std::nullopt, float depth = 0.4f) {
        const hf::Ray ray = CentreRay();
        auto* root = scene->CreateGameObject("Zombie");
        root->transform().localPosition = ray.GetPoint(bodyAt);
        auto* model = root->AddComponent<EnemyModel>();
        model->maxHealth = 1000;
        auto* health = root->AddComponent<EnemyHealth>();
        // Health and readiness are set by hand because tests fire at the zombie before any frame
        // has run.
        health->heath = 1000.f;
        health->readyToDamage = true;
        auto part = [&](const char* name, const char* tag, float at) {
            auto* o = scene->CreateGameObject(name, &root->transform());
            o->tag = tag;
            o->transform().SetPosition(ray.GetPoint(at));
            // Turned with the camera so that the near face is square to the ray and the distances
            // hold exactly.
            o->transform().SetRotation(hf::Camera::main()->transform().rotation());
            o->AddComponent<hf::BoxCollider>()->size = {0.5f, 0.5f, depth};
        };
        part("Body", "Enemy", bodyAt);
        if (headAt) part("Head", "EnemyHead", *headAt);
        // No frame need pass before the shot, so the physics must be told of the new boxes here or
        // the ray could miss them.
        physics.SyncTransforms();
        return health;
    }
    float Damage(const WeaponName n) const { return static_cast<float>(M(n)->damage); }
};

TEST(Firing, AHeldTriggerFiresAtTheWeaponsRate) {
    Range w;
    w.Grant(WeaponName::Uzi, 30);
    // A round figure in place of the weapon's own: over 120 frames the shots come at about frames
    // 0, 30, 60 and 90, which makes four and leaves 26 of 30 rounds.
    w.M(WeaponName::Uzi)->shootDelay = 0.5f;
    w.shots.clear();
    w.PullFor(2.f);
    ASSERT_EQ(w.shots.size(), 4u) << "two a second";
    for (std::size_t i = 1; i < w.shots.size(); ++i) EXPECT_NEAR(static_cast<double>(w.shots[i] - w.shots[i - 1]), 30.0, 1.0);
    EXPECT_EQ(w.M(WeaponName::Uzi)->currentCapasityOfMagazine, 26);
}

TEST(Firing, NotAimingOrChangingTheWeaponHoldsTheFire) {
    Range w;
    w.Grant(WeaponName::Pistol, 12);
    w.Hold("aim", false);
    w.Frames(1);
    w.PullFor(0.5f);
    EXPECT_TRUE(w.shots.empty()) << "not aiming";
    w.Hold("aim", true);
    // Raised directly, as Grant would wait out the very change being measured.
    InventoryManager::onTakeWeapon.Raise(WeaponName::Revolver, 6);
    w.Frames(1);
    std::vector<bool> canChange;
    // Subscribed when the change is already under way, so only its release is recorded, a single
    // true.
    hf::Subscription s = TPSController::onCanChange.Subscribe([&](bool can) { canChange.push_back(can); });
    const auto taken = hf::Time::Current().frameCount;
    // Stops at the first shot, or after 60 frames, so a weapon that never fires fails the check
    // below and does not hang the test.
    for (int i = 0; i < 60 && w.shots.empty(); ++i) {
        w.Pull();
        w.Frames(1);
    }
    ASSERT_EQ(w.shots.size(), 1u);
    EXPECT_NEAR(static_cast<double>(w.shots[0] - taken) / 60.0, TPSController::ChangeLock + TPSController::ChangeReady, 2.0 / 60.0)
        << "the new weapon fires once its change is over";
    EXPECT_EQ(canChange, std::vector<bool>{true}) << "switching was locked for the first 0.3 s";
}

TEST(Firing, TheLastRoundClicksAsItsDelayEndsThenTheNextRequestFallsBack) {
    struct {
        bool spareWeapon;
        WeaponName fallback;
    } cases[] = {{true, WeaponName::Revolver}, {false, WeaponName::Axe}};
    for (auto c : cases) {
        Range w;
        w.Grant(WeaponName::Axe, 0);
        if (c.spareWeapon) w.Grant(WeaponName::Revolver, 6);
        // Granted last to be in the hands, with a single round so that the first pull empties it.
        w.Grant(WeaponName::Pistol, 1);
        w.Pull();
        ASSERT_EQ(w.shots.size(), 1u);
        const auto shot = w.shots[0];
        w.Run(w.M(WeaponName::Pistol)->shootDelay + 0.05f);
        ASSERT_EQ(w.clicks.size(), 1u) << "the click as the delay ends";
        EXPECT_NEAR(static_cast<double>(w.clicks[0] - shot) / 60.0, w.M(WeaponName::Pistol)->shootDelay, 1.5 / 60.0);
        EXPECT_TRUE(w.W(WeaponName::Pistol)->isEmpty);
        // The click has already been given, so this request goes straight to the change; the new
        // weapon is current before another frame runs.
        w.Pull();
        EXPECT_EQ(w.toAxe.size(), 1u);
        EXPECT_EQ(w.clicks.size(), 1u);
        EXPECT_EQ(w.Current(), c.fallback) << c.spareWeapon;
    }
}

TEST(Firing, AnEmptyWeaponClicksThenAsksForAnotherWithinASecond) {
    struct {
        float wait;  // s between the two requests
        // The first request clicks in both cases. A second after 0.5 s asks for another weapon,
        // while after 1.1 s the second has run out and it only clicks again.
        std::size_t clicks, changes;
    } cases[] = {{0.5f, 1, 1}, {1.1f, 2, 0}};
    for (auto c : cases) {
        Range w;
        w.Grant(WeaponName::Axe, 0);
        w.Grant(WeaponName::Pistol, 0);
        w.Pull();
        EXPECT_EQ(w.clicks.size(), 1u);
        EXPECT_TRUE(w.toAxe.empty());
        w.Run(c.wait);
        w.Pull();
        EXPECT_EQ(w.clicks.size(), c.clicks) << c.wait;
        EXPECT_EQ(w.toAxe.size(), c.changes) << c.wait;
        EXPECT_EQ(w.Current(), c.changes ? WeaponName::Axe : WeaponName::Pistol) << c.wait;
        EXPECT_TRUE(w.shots.empty());
    }
}

TEST(Firing, TheAxeNeverClicks) {
    Range w;
    w.Grant(WeaponName::Axe, 0);
    ASSERT_EQ(w.M(WeaponName::Axe)->currentCapasityOfMagazine, 0);
    ASSERT_EQ(w.M(WeaponName::Axe)->Reserve(), 0);
    w.PullFor(2.f);
    EXPECT_TRUE(w.clicks.empty());
    EXPECT_TRUE(w.toAxe.empty());
    EXPECT_TRUE(w.shots.empty()) << "a swing is not a shot";
    const float delay = w.M(WeaponName::Axe)->shootDelay;
    // The first swing comes at once and the others a delay apart, hence the rounding up: a delay
    // of 0.75 s would give swings at 0, 0.75 and 1.5 s, three in all.
    EXPECT_EQ(w.attacks.size(), static_cast<std::size_t>(std::ceil(2.f / delay)));
}

TEST(Firing, AReloadTakesItsLeadInAndDelayAndNeverRunsTwice) {
    Range w;
    w.Grant(WeaponName::Pistol, 12);
    w.Load(WeaponName::Pistol, 0, 20);
    const float delay = w.M(WeaponName::Pistol)->reloadDelay;
    // The first pull is made before the next frame begins, so the waiting is counted from that
    // frame.
    const auto asked = hf::Time::Current().frameCount + 1;
    w.PullFor(Weapon::ReloadLeadIn + delay + 0.1f);
    ASSERT_EQ(w.reloads.size(), 2u) << "one reload for all those requests";
    EXPECT_TRUE(w.reloads[0].first);
    EXPECT_FALSE(w.reloads[1].first);
    EXPECT_NEAR(static_cast<double>(w.reloads[0].second - asked) / 60.0, Weapon::ReloadLeadIn, 1.5 / 60.0);
    EXPECT_NEAR(static_cast<double>(w.reloads[1].second - asked) / 60.0, Weapon::ReloadLeadIn + delay, 1.5 / 60.0);
    ASSERT_FALSE(w.shots.empty());
    // Equality is allowed because the trigger is still held and may fire in the very frame the
    // reload ends.
    EXPECT_GE(w.shots[0], w.reloads[1].second) << "no shot during the reload";
    EXPECT_EQ(w.M(WeaponName::Pistol)->Reserve(), 8);
    // The reload moves 12 of the 20 rounds, leaving 8; shots fired in the last 0.1 s are then
    // taken off the 12.
    EXPECT_EQ(w.M(WeaponName::Pistol)->currentCapasityOfMagazine, 12 - static_cast<int>(w.shots.size()));
    EXPECT_FALSE(w.tps->isReload);
}

TEST(Firing, AReloadCutShortStillEnds) {
    struct {
        const char* name;
        float cutAt;  // s after the request
        // A cut in the lead-in comes before the reload was announced, so nothing is signalled; a
        // later cut must still send the closing false, or listeners would stay in the reload.
        std::vector<bool> reloads;
    } cases[] = {{"in the lead-in", 0.25f, {}}, {"in the reload proper", Weapon::ReloadLeadIn + 0.3f, {true, false}}};
    for (const auto& c : cases) {
        Range w;
        w.Grant(WeaponName::Pistol, 12);
        w.Load(WeaponName::Pistol, 0, 20);
        w.Pull();
        w.Run(c.cutAt);
        InventoryManager::onTakeWeapon.Raise(WeaponName::Revolver, 6);
        // Read right after the weapon is taken, with no frame between, so the switch itself has to
        // end the reload.
        std::vector<bool> seen;
        for (auto [on, frame] : w.reloads) seen.push_back(on);
        EXPECT_EQ(seen, c.reloads) << c.name;
        EXPECT_FALSE(w.tps->isReload) << c.name;
        w.Run(1.f);
        EXPECT_TRUE(w.arsenal->canChange) << c.name << ": switching is free again";
        EXPECT_EQ(w.M(WeaponName::Pistol)->currentCapasityOfMagazine, 0) << c.name;
        w.arsenal->ChangeWeapon(WeaponName::Pistol);
        w.Run(0.6f);
        // Drops the signals of the cut reload, so the count below belongs to the new one.
        w.reloads.clear();
        w.Pull();
        w.Run(Weapon::ReloadLeadIn + w.M(WeaponName::Pistol)->reloadDelay + 0.05f);
        EXPECT_EQ(w.reloads.size(), 2u) << c.name << ": a new reload once it is back";
        // Also shows that the cut reload used up nothing: had it taken 12 of the 20 rounds, only 8
        // would be left to load.
        EXPECT_EQ(w.M(WeaponName::Pistol)->currentCapasityOfMagazine, 12) << c.name;
    }
}

TEST(Firing, ARayHurtsEveryZombieItCrossesAndTheHeadThreeTimes) {
    struct {
        const char* name;
        std::optional<float> head;
        bool second;  // another zombie behind on the same ray
        float damage;  // times the weapon's, to the first
        int headShots;
    } cases[] = {{"body", std::nullopt, false, 1.f, 0},
                 {"head and body", 5.4f, false, 4.f, 1},
                 {"two in a line", std::nullopt, true, 1.f, 0}};
    for (const auto& c : cases) {
        Range w;
        w.Grant(WeaponName::Revolver, 6);
        EnemyHealth* first = w.Zombie(6.f, c.head);
        EnemyHealth* second = c.second ? w.Zombie(9.f) : nullptr;
        // The result is read without running a frame, so the damage comes from this one pull.
        w.Pull();
        const float damage = w.Damage(WeaponName::Revolver);
        EXPECT_EQ(first->heath, 1000.f - c.damage * damage) << c.name;
        if (second) {
            EXPECT_EQ(second->heath, 1000.f - damage) << c.name;
        }
        EXPECT_EQ(w.headShots, c.headShots) << c.name;
    }
}

TEST(Firing, TheAxeReachesSevenMetresFromTheCamera) {
    struct {
        float at;  // m from the camera to the middle of a 0.2 m deep body
        bool head;
        // With a depth of 0.2 m the near faces lie at 6.4 and 7.4 m, one on either side of the 7 m
        // reach.
        float damage;  // times the axe's
    } cases[] = {{6.5f, false, 1.f}, {7.5f, false, 0.f}, {6.5f, true, 3.f}};
    for (auto c : cases) {
        Range w;
        w.Grant(WeaponName::Axe, 0);
        // For the head case the body stands at 9 m, out of reach, so the damage is the head's
        // threefold alone.
        EnemyHealth* zombie = c.head ? w.Zombie(9.f, c.at, 0.2f) : w.Zombie(c.at, std::nullopt, 0.2f);
        w.Pull();
        EXPECT_EQ(zombie->heath, 1000.f - c.damage * w.Damage(WeaponName::Axe)) << c.at << " head " << c.head;
        EXPECT_EQ(w.headShots, 0) << "a blow is no head shot";
        EXPECT_EQ(w.log.Contains("урон"), c.damage > 0.f);
    }
}

TEST(Firing, AHitEffectStaysWhereItStruckAndGoesBackAfterItsLifetime) {
    Range w;
    w.Grant(WeaponName::Revolver, 6);
    EnemyHealth* zombie = w.Zombie(6.f);
    const hf::Ray ray = w.CentreRay();
    w.Pull();
    std::vector<ShootHitPoolElement*> effects;
    w.scene->FindObjectsOfType(effects);
    ASSERT_EQ(effects.size(), 1u);
    ShootHitPoolElement* effect = effects[0];
    const glm::vec3 struck = effect->transform().position();
    EXPECT_LT(glm::distance(struck, ray.GetPoint(6.f - 0.2f)), 0.05f) << "on the body's face";
    // The zombie moves 0.05 m a frame and ends 3 m away, so an effect carried along with it would
    // be far outside the tolerance below.
    for (int i = 0; i < 60; ++i) {  // the zombie walks off sideways
        zombie->transform().Translate({0.05f, 0.f, 0.f});
        w.Frames(1);
    }
    EXPECT_LT(glm::distance(effect->transform().position(), struck), 0.06f) << "at most a frame's walk";
    EXPECT_TRUE(effect->gameObject().activeSelf());
    // One second of the lifetime went by in the 60 frames above, so only the rest is waited out,
    // with a little over.
    w.Run(effect->lifetime - 1.f + 0.05f);
    EXPECT_FALSE(effect->gameObject().activeSelf());
    // The effect may come from either of two pools, so the idle counts are added up: one in total
    // means it was handed back once.
    EXPECT_EQ(w.pool->IdleCount("ShootHit0") + w.pool->IdleCount("ShootHit1"), 1u);
}

TEST(Firing, ARayEndingOnAnythingElseLeavesAStreakFromTheMuzzle) {
    Range w;
    w.Grant(WeaponName::Revolver, 6);
    auto* wall = w.scene->CreateGameObject("Wall");
    const hf::Ray ray = w.CentreRay();
    wall->transform().localPosition = ray.GetPoint(10.f);
    // A cube of 2 m centred at 10 m has its near face at 9 m, where the streak must end. It
    // carries no enemy tag, so the ray counts as ending on something else.
    wall->AddComponent<hf::BoxCollider>()->size = glm::vec3(2.f);
    w.physics.SyncTransforms();
    w.Pull();
    ASSERT_EQ(hf::TrailRenderer::All().size(), 1u);
    const hf::TrailRenderer* trail = hf::TrailRenderer::All()[0];
    EXPECT_TRUE(trail->isPlaying());
    const glm::vec3 muzzle = w.W(WeaponName::Revolver)->gameObject().FindChild("Look")->FindChild("PointOfShoot")->transform().position();
    EXPECT_LT(glm::distance(trail->start, muzzle), 1e-4f);
    EXPECT_LT(glm::distance(trail->end, ray.GetPoint(9.f)), 0.05f) << "the wall's face";
    w.Run(0.5f);
    // The list holds only streaks in use, so an empty one shows that the renderer was released.
    EXPECT_TRUE(hf::TrailRenderer::All().empty()) << "back in the pool";
}

TEST(Firing, ShotsClicksAndReloadsSoundOnTheWeaponAndTheGunFlashes) {
    // Declared before the world, which keeps a pointer to it, so it is destroyed after the world.
    hf::AudioSystem audio(hf::AudioOutput::Headless);
    Range w;
    w.rt.AddSystem(&audio);
    w.rt.services().BindSingle(std::make_shared<hf::AudioLibrary>(GameSoundRecipes()));
    w.Grant(WeaponName::Pistol, 2);
    auto* source = w.W(WeaponName::Pistol)->gameObject().GetComponent<hf::AudioSource>();
    auto* flash = w.W(WeaponName::Pistol)->gameObject().FindChild("Look")->FindChild("PointOfShoot")->GetComponent<hf::Flash>();
    ASSERT_FALSE(source->isPlaying());
    w.Pull();
    EXPECT_TRUE(source->isPlaying()) << "the shot";
    EXPECT_TRUE(flash->isPlaying());
    w.Run(1.f);
    // The second and last round, so the click follows by itself once the shot's delay is over.
    w.Pull();
    w.Run(w.M(WeaponName::Pistol)->shootDelay + 0.05f);
    ASSERT_EQ(w.clicks.size(), 1u);
    EXPECT_TRUE(source->isPlaying()) << "the click";
    w.Run(1.f);
    // Silence first, so that the sound heard later is the reload's and not the tail of the click.
    EXPECT_FALSE(source->isPlaying());
    // The pistol in the hands is dry, so these rounds start a reload without another pull.
    InventoryManager::onTakeAmmo.Raise(WeaponName::Pistol, 5);
    w.Run(Weapon::ReloadLeadIn + 0.05f);
    EXPECT_TRUE(source->isPlaying()) << "the reload";
}

TEST(Firing, TheFigureHoldsGunsAndTheAxeApartAndLowersBothToReload) {
    Range w;
    hf::Animator* figure = w.Find<hf::Animator>();
    const auto left = hf::AvatarIKGoal::LeftHand;
    w.Grant(WeaponName::Axe, 0);
    EXPECT_EQ(figure->GetLayerWeight(PlayerAnimation::RangedLayer), 0.f);
    EXPECT_EQ(figure->GetLayerWeight(PlayerAnimation::MeleeLayer), 1.f);
    EXPECT_EQ(figure->GetIKPositionWeight(left), 0.f) << "the axe is held in one hand";
    w.Pull();
    // The swing is asked for by the pull, but the animator changes state only as frames run.
    w.Frames(2);
    EXPECT_TRUE(figure->GetCurrentAnimatorStateInfo(PlayerAnimation::MeleeLayer).IsName("Swing"));

    w.Grant(WeaponName::Pistol, 12);
    EXPECT_EQ(figure->GetLayerWeight(PlayerAnimation::RangedLayer), 1.f);
    EXPECT_EQ(figure->GetLayerWeight(PlayerAnimation::MeleeLayer), 0.f);
    EXPECT_EQ(figure->GetIKPositionWeight(left), 1.f);
    // The grip belongs to a gun that moves with the arms, hence a wider tolerance than for the
    // fixed grip at the end.
    EXPECT_LT(glm::distance(figure->GetIKPosition(left), w.W(WeaponName::Pistol)->LeftIk->transform().position()), 0.05f);
    EXPECT_TRUE(figure->GetCurrentAnimatorStateInfo(PlayerAnimation::RangedLayer).IsName("Aim"));
    EXPECT_EQ(figure->lookAtWeight(), 1.f) << "the arms point at the aim point";

    w.Load(WeaponName::Pistol, 0, 12);
    w.Pull();
    // Just past the lead-in, when the reload proper has begun: both holding layers drop to 0 so
    // that the action layer's reload shows.
    w.Run(Weapon::ReloadLeadIn + 0.1f);
    EXPECT_EQ(figure->GetLayerWeight(PlayerAnimation::RangedLayer), 0.f);
    EXPECT_EQ(figure->GetLayerWeight(PlayerAnimation::MeleeLayer), 0.f);
    EXPECT_EQ(figure->GetIKPositionWeight(left), 0.f);
    EXPECT_TRUE(figure->GetCurrentAnimatorStateInfo(PlayerAnimation::ActionLayer).IsName("Reload"));
    EXPECT_FALSE(w.arsenal->canChange);
    // Together with the 0.1 s already spent this ends 0.1 s after the reload, when the aiming pose
    // and free switching must be back.
    w.Run(w.M(WeaponName::Pistol)->reloadDelay);
    EXPECT_EQ(figure->GetLayerWeight(PlayerAnimation::RangedLayer), 1.f);
    EXPECT_TRUE(w.arsenal->canChange);

    // A usable object taken as a weapon holds the left hand by its own grip.
    auto* grip = w.scene->CreateGameObject("Grip", &w.player->transform());
    grip->transform().localPosition = {-0.3f, 1.1f, 0.6f};
    w.tps->UseInteract(true);
    w.tps->SetLeftHandInteract(grip);
    w.Frames(1);
    EXPECT_EQ(figure->GetIKPositionWeight(left), 0.f) << "not while it is being taken up";
    // Taking up an object goes through the same waits as a change of weapon before the left hand
    // may close on it.
    w.Run(TPSController::ChangeLock + TPSController::ChangeReady);
    EXPECT_EQ(figure->GetIKPositionWeight(left), 1.f);
    EXPECT_LT(glm::distance(figure->GetIKPosition(left), grip->transform().position()), 1e-4f);
}

TEST(Firing, TheGunPointsAtTheCrosshairWhicheverWayTheViewHasTurned) {
    for (float yaw : {0.f, 60.f, 180.f, -90.f}) {
        Range w;
        w.Grant(WeaponName::Pistol, 12);
        // Yaw is measured from the z axis towards x: 0 looks along z and -90 along negative x, to
        // a point 12 m away.
        const glm::vec3 at = w.Position() + glm::vec3(std::sin(glm::radians(yaw)), 0.f, std::cos(glm::radians(yaw))) * 12.f;
        w.tps->Face(at + glm::vec3(0.f, 1.4f, 0.f));
        w.Run(1.f);  // nothing lies under the crosshair, so the body stays: the arms alone must find it
        const hf::Ray ray = w.CentreRay();
        const glm::vec3 target = ray.GetPoint(12.f);
        const hf::Transform& hand = w.player->FindChild("RightArm")->FindChild("WeaponHand")->transform();
        // The angle between where the hand points and the line from the hand itself, not the
        // camera, to the target. Rounding can push the dot product of two unit vectors just past
        // 1, where acos gives NaN, hence the clamp.
        const float off = glm::degrees(std::acos(std::clamp(glm::dot(hand.forward(), glm::normalize(target - hand.position())), -1.f, 1.f)));
        // Six degrees at 12 m is about 1.3 m to the side, so a hand that failed to follow the
        // turned view would be well outside.
        EXPECT_LT(off, 6.f) << "view yaw " << yaw;
    }
}

TEST(Firing, TheTriggerFiresAtAZombieInTheCrosshairWhileAiming) {
    Range w;
    w.Grant(WeaponName::Pistol, 12);
    EnemyHealth* zombie = w.Zombie(8.f, 7.6f);
    // Nothing pulls here: the shots come from the player's own trigger, which finds the zombie
    // under the crosshair while aim is held.
    w.Run(1.f);
    EXPECT_LT(zombie->heath, 1000.f);
    EXPECT_GT(w.headShots, 0);
    // Taken before aim is let go, so any shot in the next second would show as a further loss.
    const float hurt = zombie->heath;
    w.Hold("aim", false);
    w.Run(1.f);
    EXPECT_EQ(zombie->heath, hurt) << "no fire without aiming";
}

}  // namespace
