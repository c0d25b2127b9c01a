/*
 * Drives a simulated player through stick, keys, touches, named actions, ads and damage, then
 * compares where the body, view and camera end up with hand-worked numbers. A fresh
 * ControlledPlayer is built for each test or table row, so one case does not start from another's
 * position or angles. Inputs set through hf::Input or Hold take effect when frames are run, while
 * Look already includes the frame that applies its drag. The sums take a frame as 1/60 s and a
 * drag as 6 / 60 = 0.1 degree per canvas unit. Several checks wait first for a blend, a landing
 * timeout or a steady speed, and measuring sooner would mix that in.
 */
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/AdService.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/player/ActionButton.h"
#include "game/player/AimButton.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInstance.h"
#include "tests/game/player/ControlledPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using playertest::ControlledPlayer;

// Degrees from a to b the short way, -180..180.
float Turn(float a, float b) { return std::remainder(b - a, 360.f); }

// Puts a colour in a type that one EXPECT_EQ can compare on all four channels.
glm::vec4 Rgba(const hf::Color& c) { return {c.r, c.g, c.b, c.a}; }

TEST(Movement, SpeedsFollowTheStickTheKeysCrouchAndAim) {
    const PlayerData& data = playertest::Content().player;
    struct {
        const char* name;
        // The rows at 0.7 and 0.71 sit on either side of the sprint threshold, so 0.7 itself still
        // walks. The sideways row shows that x counts as much as y.
        glm::vec2 stick;
        bool w, shift, crouch, aim;
        float speed;
    } cases[] = {
        {"stick at 0.7 walks", {0.f, 0.7f}, false, false, false, false, data.moveSpeed},
        {"stick at 0.71 sprints", {0.f, 0.71f}, false, false, false, false, data.sprintSpeed},
        {"sideways at 0.71 sprints", {0.71f, 0.f}, false, false, false, false, data.sprintSpeed},
        {"crouching beats sprinting", {0.f, 0.71f}, false, false, true, false, data.crouchSpeed},
        {"aiming walks whatever the stick", {0.f, 1.f}, false, false, false, true, data.moveSpeed},
        {"W walks", {0.f, 0.f}, true, false, false, false, data.moveSpeed},
        {"Shift sprints", {0.f, 0.f}, true, true, false, false, data.sprintSpeed},
        {"no push stands", {0.f, 0.f}, false, false, false, false, 0.f},
    };
    for (const auto& c : cases) {
        ControlledPlayer w;
        hf::Input::SetJoystick(c.stick);
        hf::Input::SetKey(hf::Key::W, c.w);
        hf::Input::SetKey(hf::Key::LeftShift, c.shift);
        w.Hold("crouch", c.crouch);
        w.Hold("aim", c.aim);
        // Getting up to speed happens in this stretch, outside the measured one.
        w.Run(1.5f);
        const glm::vec3 before = w.Position();
        w.Run(0.5f);
        const glm::vec3 step = w.Position() - before;
        // Half a second of travel is half the speed in metres, so a tolerance of 0.02 m allows an
        // error of 0.04 m/s. Height is left out here and checked on its own below.
        EXPECT_NEAR(glm::length(glm::vec2(step.x, step.z)), 0.5f * c.speed, 0.02f) << c.name;
        EXPECT_NEAR(step.y, 0.f, 1e-3f) << c.name;
    }
}

TEST(Movement, TheStickMovesRelativeToTheViewAndTheBodyTurnsThatWay) {
    ControlledPlayer w;
    w.Look({900.f, 0.f});  // 900 x 6 / 60 = 90 degrees to the right
    EXPECT_NEAR(w.ViewYaw(), 90.f, 1e-3f);
    w.Frames(2);  // the camera follows the view
    hf::Input::SetJoystick({0.f, 1.f});
    w.Run(1.f);
    const glm::vec3 p = w.Position();
    // With yaw 0 the player walks towards +z. After 90 degrees to the right the same push leads
    // towards +x, with z almost unchanged.
    EXPECT_GT(p.x, 2.f) << "forward is now east";
    EXPECT_NEAR(p.z, 0.f, 0.05f);
    // Turn compares round the circle, so a body yaw reported as 450 or -270 would count as 90 too.
    EXPECT_NEAR(Turn(w.BodyYaw(), 90.f), 0.f, 1.f);
}

TEST(Movement, JumpTakesOffAtSixAndRisesOneTwentyThenWaitsHalfASecondAfterLanding) {
    ControlledPlayer w;
    // The take-off speed follows from height and gravity: sqrt(2 x 15 x 1.2) = sqrt(36) = 6 m/s.
    // That is why gravity is asserted next; another value would upset the numbers below.
    w.model->jumpHeigths = 1.2f;
    ASSERT_EQ(w.tps->Gravity, -15.f);
    // The jump timeout runs from a landing, so it has to be over before the first jump is asked
    // for.
    w.Run(0.6f);  // the start counts as a landing
    ASSERT_TRUE(w.tps->Grounded);
    const float ground = w.Position().y;
    w.Hold("jump", true);
    // One frame of holding is enough to jump. Gravity takes 15 / 60 = 0.25 m/s off before the body
    // moves, so this frame lifts it 5.75 / 60 = 0.096 m.
    w.Frames(1);
    w.Hold("jump", false);
    // Off at 6 m/s, less the gravity of its first frame.
    EXPECT_NEAR(w.Position().y - ground, (6.f - 15.f / 60.f) / 60.f, 1e-5f);
    float peak = ground;
    std::int64_t landed = -1;
    // The body is already off the ground here, so the first return to ground height is the
    // landing. The flight lasts about 2 x 6 / 15 = 0.8 s, or 48 frames, well inside the 120
    // allowed.
    for (int i = 0; i < 120 && landed < 0; ++i) {
        w.Frames(1);
        peak = std::max(peak, w.Position().y);
        if (w.Position().y <= ground + 1e-4f) landed = hf::Time::Current().frameCount;
    }
    ASSERT_GE(landed, 0);
    // Moving in whole frames falls a little short of the ideal arc: after 24 frames the rise is
    // (24 x 6 - 0.25 x 300) / 60 = 1.15 m, hence the wide tolerance.
    EXPECT_NEAR(peak - ground, 1.2f, 0.1f);
    w.Frames(2);  // the ground is felt the frame after the feet reach it
    EXPECT_FALSE(w.Find<hf::Animator>()->GetBool("Jump"));

    // Asked again 0.25 s after landing, the jump waits for the timeout.
    w.Run(0.25f);
    // About 18 frames have passed since the landing, fewer than the timeout, so this short press
    // has to be remembered until the jump is allowed.
    w.Hold("jump", true);
    w.Frames(1);
    w.Hold("jump", false);
    std::int64_t tookOff = -1;
    for (int i = 0; i < 60 && tookOff < 0; ++i) {
        // The height is looked at before another frame is run, because the frame that took the
        // press could already have lifted the body. The count is then that of the frame which left
        // the ground.
        if (w.Position().y > ground + 1e-4f) tookOff = hf::Time::Current().frameCount;
        else w.Frames(1);
    }
    ASSERT_GE(tookOff, 0);
    // The slack of two and a half frames covers the landing being felt a frame late and the
    // rounding to whole frames.
    EXPECT_NEAR(static_cast<float>(tookOff - landed) / 60.f, w.tps->JumpTimeout, 2.5f / 60.f);
}

TEST(Movement, PitchStaysWithinItsLimits) {
    struct {
        // Drags add up at 0.1 degree a unit and the sum is clamped: three of 300 would give 90 and
        // stop at 70, while two of -100 give -20 and stay free. Negative pitch looks up.
        std::vector<glm::vec2> drags;
        float pitch;
    } cases[] = {
        {{{0.f, 5000.f}}, 70.f},
        {{{0.f, -5000.f}}, -30.f},
        {{{0.f, 300.f}, {0.f, 300.f}, {0.f, 300.f}}, 70.f},
        {{{0.f, -100.f}, {0.f, -100.f}}, -20.f},
        {{{0.f, 100.f}}, 10.f},
    };
    for (const auto& c : cases) {
        ControlledPlayer w;
        for (glm::vec2 d : c.drags) w.Look(d);
        EXPECT_NEAR(w.ViewPitch(), c.pitch, 1e-3f) << c.drags.size();
    }
}

TEST(Movement, AimingTurnsTheBodyToTheCrosshairOrIntoTheSkyToTheOrigin) {
    struct {
        const char* name;
        bool wall;
        // From (10, 10) the origin lies towards (-1, -1), which is yaw 225. The wall lies due
        // east, which is 90.
        float yaw;  // the body's, at the end
    } cases[] = {{"empty sky", false, 225.f}, {"a wall to the east", true, 90.f}};
    for (const auto& c : cases) {
        ControlledPlayer w;
        w.Find<PlayerInstance>()->Teleport({10.f, 0.f, 10.f}, 0.f);
        if (c.wall) {
            auto* wall = w.scene->CreateGameObject("Wall");
            // The wall is 1 m thick around x = 20, so its near face is at x = 19.5, where Face
            // aims below. It stands from the ground to 10 m.
            wall->transform().localPosition = {20.f, 5.f, 10.f};
            wall->AddComponent<hf::BoxCollider>()->size = {1.f, 10.f, 30.f};
            // The wall was placed by hand, so physics is told where it is before the aim is worked
            // out.
            w.physics.SyncTransforms();
        }
        w.Hold("aim", true);
        w.Frames(2);
        if (c.wall) w.tps->Face({19.5f, 3.f, 10.f});
        else w.Look({0.f, -5000.f});  // up at the empty sky
        // Gives the body time to turn; what is checked is where it ends, not how fast it gets
        // there.
        w.Run(1.f);
        EXPECT_NEAR(Turn(w.BodyYaw(), c.yaw), 0.f, 2.f) << c.name;
    }
}

TEST(Movement, FacingAPointPutsItUnderTheCrosshairInEitherView) {
    // The points lie ahead, to the left, high up behind and far off, so a mistake that cancels out
    // at one distance or angle shows at another.
    const glm::vec3 points[] = {{0.f, 1.5f, 12.f}, {-8.f, 0.5f, 3.f}, {5.f, 6.f, -9.f}, {30.f, 1.f, 30.f}};
    for (bool aim : {false, true}) {
        for (glm::vec3 p : points) {
            ControlledPlayer w;
            w.Hold("aim", aim);
            w.Run(0.5f);  // past the blend between the views
            w.tps->Face(p);
            // The camera follows the view, so the ray is read after it has caught up.
            w.Frames(2);
            const hf::Ray ray = w.CentreRay();
            const glm::vec3 to = p - ray.origin;
            // Taking away the part of the offset that runs along the ray leaves its distance from
            // the ray. For an offset of (0.01, 0, 10) and a ray along z that is 0.01. The
            // direction must have length one for this to hold.
            const float off = glm::length(to - ray.direction * glm::dot(to, ray.direction));
            EXPECT_LT(off, 0.02f) << (aim ? "aim " : "normal ") << p.x << "," << p.y << "," << p.z;
        }
    }
}

// Where parts of the figure fall on screen, in canvas units.
struct ScreenBox {
    // Starts inside out, so the first point added becomes both corners. Until then the box holds
    // no point.
    glm::vec2 min{1e9f}, max{-1e9f};
    void Add(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // Points on the edge count as inside.
    bool Holds(glm::vec2 p) const { return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max)); }
};

TEST(Movement, TheAimViewLooksOverTheRightShoulderPastTheFigure) {
    ControlledPlayer w;
    w.Hold("aim", true);
    w.Run(1.f);  // past the blend between the views
    const hf::Camera* camera = hf::Camera::main();
    // A zombie biting at 1.3 m, its face and chest.
    const glm::vec3 ahead = w.Position() + w.player->transform().forward() * 1.3f;
    // Heights of 1.6 m and 1.1 m above the ground stand for face and chest. Narrowing to vec2
    // drops the depth and keeps the place on screen.
    const glm::vec2 biter[] = {glm::vec2(camera->WorldToScreenPoint(ahead + glm::vec3(0.f, 1.6f, 0.f))),
                               glm::vec2(camera->WorldToScreenPoint(ahead + glm::vec3(0.f, 1.1f, 0.f)))};
    ScreenBox figure;
    for (const char* name : {"Torso", "Face", "HatBrim"}) {
        const hf::Transform& t = w.Named(name)->transform();
        ScreenBox part;
        // The parts are round: their widest points lie on their axes.
        for (float y : {-0.5f, 0.5f})
            for (glm::vec2 side : {glm::vec2(-0.5f, 0.f), glm::vec2(0.5f, 0.f), glm::vec2(0.f, -0.5f), glm::vec2(0.f, 0.5f)})
                part.Add(glm::vec2(camera->WorldToScreenPoint(t.TransformPoint({side.x, y, side.y}))));
        // Tested against one part at a time, because the box around the whole figure also takes in
        // the gaps between parts, where the zombie can be seen.
        for (glm::vec2 p : biter) EXPECT_FALSE(part.Holds(p)) << "the " << name << " hides the zombie at " << p.x << "," << p.y;
        // The two corners of a part are enough to stretch the figure's box around all of it.
        figure.Add(part.min);
        figure.Add(part.max);
    }
    const float width = hf::Canvas::kReferenceWidth;
    // An edge left of 0.4 of the width keeps at least a tenth of the screen free between the
    // figure and the middle.
    EXPECT_LT(figure.max.x, 0.4f * width) << "the body stands left of the crosshair, clear of it";
    // The area is that of the box around the parts, so it overstates what they really cover.
    EXPECT_LT((figure.max.x - figure.min.x) * (figure.max.y - figure.min.y), 0.15f * width * hf::Canvas::kReferenceHeight)
        << "and covers little of the view";
}

TEST(Movement, OnlyTouchesThatBeginOffTheWidgetsSteer) {
    struct {
        bool overWidget;
        float turn;  // degrees: 30 units x 6 / 60
    } cases[] = {{false, 3.f}, {true, 0.f}};
    for (auto c : cases) {
        ControlledPlayer w;
        // The list holds finger ids, and 0 is the finger used below. It is set before the touch
        // begins, since that is when it counts whether a finger is over a widget.
        hf::Input::SetTouchesOverWidget(c.overWidget ? std::vector<int>{0} : std::vector<int>{});
        hf::Input::SetTouches({{0, hf::TouchPhase::Began, {900.f, 300.f}, {0.f, 0.f}}});
        w.Frames(1);
        // Position and delta have to agree, 900 + 30 = 930, as they would for a real finger.
        hf::Input::SetTouches({{0, hf::TouchPhase::Moved, {930.f, 300.f}, {30.f, 0.f}}});
        w.Frames(1);
        EXPECT_NEAR(w.ViewYaw(), c.turn, 1e-3f) << c.overWidget;
    }
}

TEST(Movement, TheDetectModeChoosesWhichFingersSteer) {
    struct {
        // The numbers do not follow the order of the rows: 1 is LastTouch and 2 is FirstTouch.
        int setting;  // as the settings window numbers them
        TouchDetectMode mode;
        // Finger 0 drags 30 units and finger 1 drags 20, worth 3 and 2 degrees. All adds them to
        // 5, FirstTouch takes the 3 and LastTouch the 2.
        float both, afterLift;  // degrees turned by the two drags, then by the one left
    } cases[] = {{0, TouchDetectMode::All, 5.f, 2.f}, {2, TouchDetectMode::FirstTouch, 3.f, 2.f}, {1, TouchDetectMode::LastTouch, 2.f, 2.f}};
    for (auto c : cases) {
        ControlledPlayer w;
        w.input->SetMode(c.setting);
        ASSERT_EQ(w.input->m_TouchDetectMode, c.mode);
        hf::Input::SetTouches({{0, hf::TouchPhase::Began, {800.f, 300.f}, {0.f, 0.f}}, {1, hf::TouchPhase::Began, {1000.f, 300.f}, {0.f, 0.f}}});
        w.Frames(1);
        hf::Input::SetTouches({{0, hf::TouchPhase::Moved, {830.f, 300.f}, {30.f, 0.f}}, {1, hf::TouchPhase::Moved, {1020.f, 300.f}, {20.f, 0.f}}});
        w.Frames(1);
        EXPECT_NEAR(w.ViewYaw(), c.both, 1e-3f) << EnumName(c.mode);
        // Finger 0 lifts in the same frame in which finger 1 moves another 20 units. With
        // FirstTouch the steering has to pass to finger 1 for the 2 degrees to arrive.
        hf::Input::SetTouches({{0, hf::TouchPhase::Ended, {830.f, 300.f}, {0.f, 0.f}}, {1, hf::TouchPhase::Moved, {1040.f, 300.f}, {20.f, 0.f}}});
        w.Frames(1);
        // Finger 1 rests, so this frame adds no drag; afterwards the lifted finger must be gone
        // from the list.
        hf::Input::SetTouches({{1, hf::TouchPhase::Moved, {1040.f, 300.f}, {0.f, 0.f}}});
        w.Frames(1);
        EXPECT_NEAR(w.ViewYaw() - c.both, c.afterLift, 1e-3f) << EnumName(c.mode);
        EXPECT_EQ(w.input->m_AvailableTouchesId, std::vector<std::string>{"1"});
    }
}

TEST(Movement, TheRightStickTurnsAtItsOwnSpeed) {
    struct {
        glm::vec2 stick;
        // Full tilt gives 72 x 0.5 = 36 degrees. Pushed up, that would be -36 and stops at the
        // limit of -30; a quarter down gives +9, still free.
        float yaw, pitch;  // after 0.5 s: 12 x 6 degrees a second at full tilt
    } cases[] = {{{1.f, 0.f}, 36.f, 0.f}, {{0.f, 1.f}, 0.f, -30.f}, {{-0.5f, -0.25f}, -18.f, 9.f}};
    for (auto c : cases) {
        ControlledPlayer w;
        hf::Input::SetGamepadLook(c.stick);
        w.Run(0.5f);
        EXPECT_NEAR(w.ViewYaw(), c.yaw, 1e-3f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(w.ViewPitch(), c.pitch, 1e-3f) << "up looks up, as far as the limit";
    }
}

TEST(Movement, RecoilKicksTheAimPointAndTheNextDrag) {
    ControlledPlayer w;
    // Both components are equal, so any value taken between them is the same and the results below
    // are exact.
    w.tps->RecoilX = {2.f, 2.f};
    w.tps->RecoilY = {4.f, 4.f};
    hf::Transform& point = w.tps->lookPoint->transform();
    const glm::vec3 rest = point.localPosition;
    w.tps->Attack();
    // The aim point jumps by half the recoil, 2 and 4 giving 1 and 2, at once and without a frame
    // being run.
    EXPECT_EQ(point.localPosition, rest + glm::vec3(1.f, 2.f, 0.f));
    w.Run(0.15f);
    EXPECT_NEAR(w.ViewYaw(), 0.f, 1e-3f) << "no drag, no kick yet";
    EXPECT_EQ(point.localPosition, rest + glm::vec3(1.f, 2.f, 0.f)) << "held for 0.2 s";
    // Now 0.3 s after the shot, between the end of the hold at 0.2 s and the return at 0.4 s, so
    // the point must be neither at rest nor at its full 2.24 from it.
    w.Run(0.15f);
    const float back = glm::distance(point.localPosition, rest);
    EXPECT_GT(back, 0.1f);
    EXPECT_LT(back, glm::length(glm::vec2(1.f, 2.f)) - 0.1f) << "on its way back";
    w.Run(0.15f);
    EXPECT_NEAR(glm::distance(point.localPosition, rest), 0.f, 1e-5f) << "back 0.4 s after the shot";
    w.Look({60.f, 0.f});  // 6 degrees of drag
    // The kick joins the first drag after the shot: 6 + 2 = 8 degrees of yaw. The pitch goes up by
    // 8, twice the 4 in RecoilY.
    EXPECT_NEAR(w.ViewYaw(), 6.f + 2.f, 1e-3f);
    EXPECT_NEAR(w.ViewPitch(), -8.f, 1e-3f);
    w.Look({60.f, 0.f});
    // The second drag adds its own 6 degrees to the 8, and no further recoil.
    EXPECT_NEAR(w.ViewYaw(), 14.f, 1e-3f) << "a kick is spent once";
}

TEST(Movement, AimingSwitchesTheViewAndHalvesTheTurning) {
    ControlledPlayer w;
    hf::VirtualCamera* aimView = w.tps->_aimcam.Get();
    // Declared before the subscription that writes to it, so it is destroyed after it.
    std::vector<bool> aims;
    hf::Subscription s = TPSController::onAim.Subscribe([&](bool on) { aims.push_back(on); });
    w.Hold("aim", true);
    w.Frames(3);
    EXPECT_EQ(hf::VirtualCamera::Live(), aimView);
    EXPECT_EQ(w.tps->currentCam, aimView);
    w.Look({60.f, 0.f});
    // The same 60 units turn 6 degrees in the normal view, so half of that is 3. The second drag
    // below brings the total to 3 + 6 = 9.
    EXPECT_NEAR(w.ViewYaw(), 3.f, 1e-3f);
    w.Hold("aim", false);
    w.Frames(1);
    EXPECT_EQ(hf::VirtualCamera::Live(), w.tps->_normcam.Get());
    w.Run(1.f);  // past the blend between the views
    w.Look({60.f, 0.f});
    EXPECT_NEAR(w.ViewYaw(), 9.f, 1e-3f);
    // The exact list also shows that holding the aim for three frames raises the event once, not
    // once a frame.
    EXPECT_EQ(aims, (std::vector<bool>{true, false})) << "raised as it changes";
}

TEST(Movement, TheOnScreenButtonsHoldTheirInputWhilePressed) {
    ControlledPlayer w;
    auto* aim = w.Named("AimButton")->GetComponent<ActionButton>();
    // The same object carries the button that handles the press and the component that colours its
    // images.
    auto* look = aim->gameObject().GetComponent<AimButton>();
    const glm::vec4 white{1.f}, red{1.f, 0.f, 0.f, 1.f};
    const glm::vec2 centre = aim->Rect().Center();
    // The press belongs to pointer 3, and the release below names the same one.
    ASSERT_TRUE(aim->OnPointerDown(3, centre));
    w.Frames(2);
    EXPECT_TRUE(w.input->aim);
    EXPECT_EQ(w.tps->currentCam, w.tps->_aimcam);
    // Images 1 and 2 change colour with the press, while image 0 is black.
    for (std::size_t i = 1; i < 3; ++i) EXPECT_EQ(Rgba(look->images[i]->color), red);
    EXPECT_EQ(Rgba(look->images[0]->color), glm::vec4(0.f, 0.f, 0.f, 1.f));
    aim->OnPointerUp(3, centre);
    w.Frames(1);
    EXPECT_FALSE(w.input->aim);
    for (std::size_t i = 1; i < 3; ++i) EXPECT_EQ(Rgba(look->images[i]->color), white);

    auto* crouch = w.Named("CrouchButton")->GetComponent<ActionButton>();
    ASSERT_TRUE(crouch->OnPointerDown(4, crouch->Rect().Center()));
    w.Frames(1);
    EXPECT_TRUE(w.input->crouch);
    // No OnPointerUp comes for a button that disappears under the finger, so hiding it has to let
    // go of the input, or the player would stay crouched.
    crouch->gameObject().SetActive(false);  // hidden while pressed, as at death
    w.Frames(1);
    EXPECT_FALSE(w.input->crouch);
}

TEST(Movement, TheFigurePlaysWhatTheControllerDoes) {
    struct {
        const char* name;
        glm::vec2 stick;
        bool crouch, jump;
        const char* state;
    } cases[] = {
        {"standing", {0.f, 0.f}, false, false, "Idle"},
        {"walking", {0.f, 0.5f}, false, false, "Walk"},
        {"running", {0.f, 1.f}, false, false, "Run"},
        {"crouching", {0.f, 0.5f}, true, false, "Crouch"},
        {"jumping", {0.f, 0.f}, false, true, "Jump"},
    };
    for (const auto& c : cases) {
        ControlledPlayer w;
        // Lets the timeout after the starting landing run out, or the jumping row could not take
        // off in time.
        w.Run(0.6f);
        hf::Input::SetJoystick(c.stick);
        w.Hold("crouch", c.crouch);
        w.Hold("jump", c.jump);
        // A jump is looked at after 0.2 s, while the body is still in the air. The other states
        // get a second to settle.
        w.Run(c.jump ? 0.2f : 1.f);
        EXPECT_TRUE(w.Find<hf::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(c.state)) << c.name;
    }
}

TEST(Movement, AnAdTakesTheControlsAndItsEndGivesThemBack) {
    using hf::AdEvent;
    using hf::AdKind;
    struct {
        const char* name;
        bool dieFirst;
        AdKind kind;
        std::vector<AdEvent> events;
        bool active;
    } cases[] = {
        {"interstitial", false, AdKind::Interstitial, {AdEvent::Shown, AdEvent::Closed}, true},
        {"rewarded, watched", false, AdKind::Rewarded, {AdEvent::Shown, AdEvent::Completed, AdEvent::Closed}, true},
        {"rewarded, dismissed early", false, AdKind::Rewarded, {AdEvent::Shown, AdEvent::Closed}, true},
        {"after death", true, AdKind::Interstitial, {AdEvent::Shown, AdEvent::Closed}, false},
    };
    for (const auto& c : cases) {
        ControlledPlayer w;
        hf::Input::SetJoystick({0.f, 1.f});
        // Gives the input a forward move first, so that the ad has something to clear.
        w.Frames(1);
        if (c.dieFirst) PlayerHealth::onSetDamage.Raise(1000);
        // No frame is run between the events, so the controls have to change inside the Raise
        // itself.
        for (AdEvent e : c.events) {
            hf::AdService::onAdEvent.Raise(c.kind, e);
            if (e == AdEvent::Shown) {
                EXPECT_FALSE(w.input->isActive) << c.name;
                // After death this row asks just for the controls to be off, and to stay off when
                // the ad closes.
                if (!c.dieFirst) {
                    EXPECT_EQ(w.input->move, glm::vec2(0.f)) << c.name;
                }
            }
        }
        EXPECT_EQ(w.input->isActive, c.active) << c.name;
    }
}

TEST(Movement, SensitivityComesFromTheStoreOrIsSixAndWrittenThere) {
    struct {
        bool stored;
        float value;
    } cases[] = {{false, 6.f}, {true, 2.5f}};
    for (auto c : cases) {
        // The lambda fills the store before the world reads it, so the value is in place when the
        // input starts.
        ControlledPlayer w([&](hf::MemoryPreferenceStore& s) {
            s.SetInt("progress", 1);
            if (c.stored) s.SetFloat("Sens", c.value);
        });
        EXPECT_EQ(w.input->m_Sensitivity, glm::vec2(c.value));
        // In the row without a stored value this shows that the default of 6 was written back.
        EXPECT_EQ(w.store.GetFloat("Sens"), c.value);
        w.Look({10.f, 0.f});
        // Ten units turn 1 degree at 6 and about 0.417 at 2.5, so the setting reaches the view and
        // not just the field.
        EXPECT_NEAR(w.ViewYaw(), 10.f * c.value / 60.f, 1e-4f);
        w.input->m_Sensitivity = glm::vec2(4.f);
        w.input->SaveSens();
        EXPECT_EQ(w.store.GetFloat("Sens"), 4.f);
    }
}

TEST(Movement, DeathStopsTheLegsAndTheViewCirclesTheHead) {
    ControlledPlayer w;
    hf::Input::SetJoystick({0.f, 1.f});
    w.Run(0.5f);
    PlayerHealth::onSetDamage.Raise(1000);
    const glm::vec3 at = w.Position();
    // Where the camera stands around the body, in degrees.
    auto around = [&] {
        // Measured from the camera to the body, with 0 along +z and 90 along +x, as for the other
        // yaws.
        const glm::vec3 d = w.Position() - hf::Camera::main()->transform().position();
        return glm::degrees(std::atan2(d.x, d.z));
    };
    w.Run(5.f);  // the view comes down to look on the body, which moves the camera round too
    const float from = around();
    // Worth 30 degrees if it were obeyed. Its one frame and the 30 of the next half second make
    // the 31 frames of orbit expected below.
    w.Look({300.f, 0.f});
    w.Run(0.5f);
    EXPECT_TRUE(w.tps->isDead);
    EXPECT_NEAR(Turn(from, around()), TPSController::DeathOrbitSpeed * 31.f / 60.f, 0.1f)
        << "the drag is ignored; the view only circles the body slowly";
    EXPECT_NEAR(glm::distance(w.Position(), at), 0.f, 0.05f);
    const hf::Ray view = w.ViewRay();
    const glm::vec3 to = w.tps->head->transform().position() - view.origin;
    // The distance from the head to the view ray, found as in the facing test.
    EXPECT_LT(glm::length(to - view.direction * glm::dot(to, view.direction)), 0.01f) << "the head stays under the crosshair";
    EXPECT_TRUE(w.Find<hf::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Death"));
}

}  // namespace
