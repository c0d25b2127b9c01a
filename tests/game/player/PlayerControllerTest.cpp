/*
 * Checks when the controller attacks by itself and when it takes or frees the mouse. The Trigger
 * world puts a box in the line of sight, raises the aiming event and records the frame of each
 * attack, so delays are counted in frames of 1/60 s. Until a weapon change the first attack comes
 * about 0.2 s after the zombie is seen; after one it comes at once. Boxes placed or moved by hand
 * are passed on to physics before the next frame looks for them.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/InventoryManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/TPSController.h"
#include "tests/game/player/PlayerWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A saved game without weapons, so nothing changes the weapon unless a test does.
struct Trigger : playertest::PlayerWorld {
    // Filled in the constructor body. The subscriptions below are made before that body runs its
    // frames, so an attack in the very first frame would be recorded too.
    PlayerController* controller = nullptr;
    std::vector<std::int64_t> attacks;  // frame of each attack
    std::vector<float> sounds;
    hf::Subscription a = PlayerController::onAttack.Subscribe([this] { attacks.push_back(hf::Time::Current().frameCount); });
    hf::Subscription b = PlayerController::onAttackSound.Subscribe([this](float r) { sounds.push_back(r); });
    Trigger() : PlayerWorld([](hf::MemoryPreferenceStore& s) { s.SetInt("progress", 1); }) {
        controller = Find<PlayerController>();
        // One frame for the start and one for the load, so the tests begin after both.
        Frames(2);
    }

    // A zombie's body in the crosshair, 8 m ahead of the camera.
    hf::GameObject* Zombie(const char* tag = "Enemy", float z = 5.f) {
        auto* o = scene->CreateGameObject("Zombie");
        o->tag = tag;
        o->transform().localPosition = {0.f, 1.6f, z};
        // Centred at 1.6 m, the box reaches from 0.7 m to 2.5 m.
        o->AddComponent<hf::BoxCollider>()->size = {0.8f, 1.8f, 0.8f};
        physics.SyncTransforms();
        return o;
    }
    void Aim(bool on) { TPSController::onCanShoot.Raise(on); }
    // Frames from the first frame that saw the zombie to the first attack.
    int FramesToFirstAttack() {
        Aim(true);
        // The count is that of the last frame run, so the first one to see the zombie is the next.
        // An attack in that frame gives 0, and none within 60 frames gives -1, which fails both
        // rows below.
        const auto seen = hf::Time::Current().frameCount + 1;
        for (int i = 0; i < 60 && attacks.empty(); ++i) Frames(1);
        return attacks.empty() ? -1 : static_cast<int>(attacks.front() - seen);
    }
};

TEST(AutoTrigger, FirstAttackWaitsUntilTheFirstWeaponChangeThenComesAtOnce) {
    struct {
        bool weaponChanged;
        // A delay of 0.2 s is 12 frames, give or take one for rounding.
        int minFrames, maxFrames;  // from the first frame on the zombie
    } cases[] = {{false, 11, 13}, {true, 0, 0}};
    for (auto c : cases) {
        Trigger w;
        if (c.weaponChanged) InventoryManager::onTakeWeapon.Raise(WeaponName::Revolver, 12);
        w.Zombie();
        const int frames = w.FramesToFirstAttack();
        EXPECT_GE(frames, c.minFrames) << c.weaponChanged;
        EXPECT_LE(frames, c.maxFrames) << c.weaponChanged;
    }
}

TEST(AutoTrigger, RepeatsWhileTheZombieStaysAndIsHeardBeyondTheReach) {
    Trigger w;
    InventoryManager::onTakeWeapon.Raise(WeaponName::Revolver, 12);
    w.Zombie();
    w.Aim(true);
    w.Run(1.f);
    EXPECT_GE(w.attacks.size(), 4u);
    // At 0.2 s apart, attacks at 0, 0.2, 0.4, 0.6 and 0.8 s make five, with one either way for
    // rounding.
    EXPECT_LE(w.attacks.size(), 6u);
    for (std::size_t i = 1; i < w.attacks.size(); ++i) EXPECT_GE(w.attacks[i] - w.attacks[i - 1], 12) << "about 0.2 s apart";
    const float reach = playertest::Content().weapons.Of(WeaponName::Revolver).shootDistance;
    ASSERT_FALSE(w.sounds.empty());
    // The sound carries further than the weapon shoots by a fixed margin.
    EXPECT_EQ(w.sounds[0], reach + PlayerController::HearingMargin);
}

TEST(AutoTrigger, LeavingTheZombieCancelsTheDelayedAttackComingBackStartsANewOne) {
    Trigger w;
    auto* zombie = w.Zombie();
    w.Aim(true);
    // Six frames, half the delay, so an attack is pending when the zombie moves away. The 0.3 s
    // after it would be long enough for that attack to come.
    w.Run(0.1f);
    zombie->transform().localPosition.x = 5.f;  // out of the crosshair
    w.physics.SyncTransforms();
    w.Run(0.3f);
    EXPECT_TRUE(w.attacks.empty());
    zombie->transform().localPosition.x = 0.f;
    w.physics.SyncTransforms();
    const auto back = hf::Time::Current().frameCount;
    // 18 frames hold one delay of 12 but not two, hence exactly one attack. Had the first six
    // frames still counted, it would come too soon.
    w.Run(0.3f);
    ASSERT_EQ(w.attacks.size(), 1u);
    EXPECT_GE(w.attacks[0] - back, 12) << "a fresh delay";
}

TEST(AutoTrigger, OnlyAZombieFirstOnTheRayWhileAimingAndAliveIsAttacked) {
    struct {
        const char* name;
        const char* tag;
        bool aim, wall, dead, far;
        bool attacks;
    } cases[] = {
        {"body", "Enemy", true, false, false, false, true},
        {"head", "EnemyHead", true, false, false, false, true},
        {"not aiming", "Enemy", false, false, false, false, false},
        {"a crate in front", "Enemy", true, true, false, false, false},
        {"something else", "Untagged", true, false, false, false, false},
        {"dead player", "Enemy", true, false, true, false, false},
        {"beyond the reach", "Enemy", true, false, false, true, false},
    };
    for (auto c : cases) {
        Trigger w;
        w.Zombie(c.tag, c.far ? 45.f : 5.f);
        // The crate is the same box under another tag, at z = 2 and so between the camera and the
        // zombie at 5.
        if (c.wall) w.Zombie("Untagged", 2.f);
        if (c.dead) PlayerHealth::onSetDamage.Raise(1000);
        w.Aim(c.aim);
        // Well past the 0.2 s delay, so a row without attacks is refused and not merely late.
        w.Run(0.5f);
        EXPECT_EQ(!w.attacks.empty(), c.attacks) << c.name;
    }
}

TEST(AutoTrigger, NoWeaponInHandSwitchesItOff) {
    Trigger w;
    // With no weapon in hand the zombie is in plain view and in reach, and still nothing is
    // attacked.
    w.controller->SetDistance(WeaponName::nothing, nullptr);
    w.Zombie();
    w.Aim(true);
    w.Run(0.5f);
    EXPECT_TRUE(w.attacks.empty());
}

TEST(PlayerCursor, AClickOnTheViewTakesTheMouseAClickOnAButtonDoesNotQFreesIt) {
    Trigger w;
    hf::Input::SetCursorLocked(false);
    const auto click = [&](bool overWidget) {
        // Press and release each get an input frame of their own, so the controller sees a whole
        // click.
        hf::Input::BeginFrame();
        hf::Input::SetMouseOverWidget(overWidget);
        hf::Input::SetMouseButton(hf::MouseButton::Left, true);
        w.Frames(1);
        hf::Input::BeginFrame();
        hf::Input::SetMouseButton(hf::MouseButton::Left, false);
        w.Frames(1);
    };
    // The click on a widget comes first, while the cursor is free; after the other click it would
    // be locked already and prove nothing.
    click(true);
    EXPECT_FALSE(hf::Input::cursorLocked()) << "a button takes the click";
    click(false);
    EXPECT_TRUE(hf::Input::cursorLocked());
    hf::Input::BeginFrame();
    hf::Input::SetKey(hf::Key::Q, true);
    w.Frames(1);
    EXPECT_FALSE(hf::Input::cursorLocked());
    hf::Input::BeginFrame();
    // Input is shared by the whole program, so the key and the widget flag are put back for the
    // tests that follow.
    hf::Input::SetKey(hf::Key::Q, false);
    hf::Input::SetMouseOverWidget(false);
}

}  // namespace
