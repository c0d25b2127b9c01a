/*
 * Checks which virtual camera the brain makes live, how it carries the view from one to the next,
 * and how a virtual camera places itself by following or looking at a target. The brain sits on
 * the main camera's object, and its transform and the camera's field of view are the results the
 * tests read. Changes to cameras or targets show in the view once a frame has run, so the tests
 * change something, step frames and then look.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A live scene with the main camera and its brain; frames of 1/8 s so sums of them are exact.
struct CameraWorld {
    // Declared before the runtime, which is given its address, so it is destroyed after it.
    hf::PhysicsWorld physics;
    hf::Runtime rt;
    hf::Scene* scene = nullptr;
    hf::Camera* camera = nullptr;
    hf::CameraBrain* brain = nullptr;

    CameraWorld() {
        rt.AddSystem(&physics);
        rt.scenes().Register("T", {[](hf::Scene&) {}});
        rt.scenes().LoadScene("T");
        rt.scenes().EndOfFrame();
        // Taken only after EndOfFrame has let the requested load go through.
        scene = rt.scenes().ActiveScene();
        auto* o = scene->CreateGameObject("Main Camera");
        o->tag = "MainCamera";
        camera = o->AddComponent<hf::Camera>();
        brain = o->AddComponent<hf::CameraBrain>();
        // Zero makes a switch an immediate cut; the tests of blending set their own time.
        brain->defaultBlend = 0.f;
    }
    // The component is added to an active object, so the order of these calls is also the order in
    // which the cameras are enabled, which settles ties. The priority is set just after that,
    // before any frame has run.
    hf::VirtualCamera* Virtual(const std::string& name, int priority, glm::vec3 at, float fov = 60.f) {
        auto* o = scene->CreateGameObject(name);
        o->transform().localPosition = at;
        auto* v = o->AddComponent<hf::VirtualCamera>();
        v->priority = priority;
        v->fieldOfView = fov;
        return v;
    }
    hf::GameObject* Target(glm::vec3 at) {
        auto* o = scene->CreateGameObject("Target");
        o->transform().localPosition = at;
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(0.125f);
    }
    glm::vec3 View() const { return brain->transform().position(); }
};

TEST(CameraBrain, HighestPriorityIsLive) {
    CameraWorld w;
    auto* low = w.Virtual("Low", 10, {0.f, 0.f, 0.f}, 50.f);
    auto* high = w.Virtual("High", 20, {5.f, 0.f, 0.f}, 70.f);
    w.Frames(1);
    EXPECT_EQ(w.brain->activeCamera(), high);
    EXPECT_EQ(w.View(), glm::vec3(5.f, 0.f, 0.f));
    EXPECT_EQ(w.camera->fieldOfView, 70.f);

    low->priority = 30;
    w.Frames(1);
    EXPECT_EQ(w.brain->activeCamera(), low);
    EXPECT_EQ(w.View(), glm::vec3(0.f));
    EXPECT_EQ(w.camera->fieldOfView, 50.f);

    // Low still has the highest priority, 30, but a disabled camera is left out of the choice.
    low->SetEnabled(false);
    w.Frames(1);
    EXPECT_EQ(w.brain->activeCamera(), high);
}

TEST(CameraBrain, EqualPrioritiesGoToTheMostRecentlyEnabled) {
    CameraWorld w;
    auto* a = w.Virtual("A", 10, {1.f, 0.f, 0.f});
    auto* b = w.Virtual("B", 10, {2.f, 0.f, 0.f});
    w.Frames(1);
    // B was created after A and so enabled later.
    EXPECT_EQ(w.brain->activeCamera(), b);
    // Switching the whole object off and on counts as enabling the camera again, which puts A
    // ahead.
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    w.Frames(1);
    EXPECT_EQ(w.brain->activeCamera(), a);
    // Wins the tie as a fresh enabling would, without switching anything off.
    b->Prioritize();
    w.Frames(1);
    EXPECT_EQ(w.brain->activeCamera(), b);
}

TEST(CameraBrain, BlendTakesItsTimeEasesAndEndsExactlyOnTheTarget) {
    struct Case {
        // A negative blendIn falls back to the brain's default; otherwise the incoming camera's
        // own time is used. So 1 s takes 8 frames, 0.25 s takes 2 although the default is 1, and 2
        // s takes 16.
        float defaultBlend, blendIn;
        int frames;  // of 1/8 s
    } cases[] = {{1.f, -1.f, 8}, {1.f, 0.25f, 2}, {2.f, -1.f, 16}};
    for (auto [defaultBlend, blendIn, frames] : cases) {
        CameraWorld w;
        w.brain->defaultBlend = defaultBlend;
        w.Virtual("From", 10, {0.f, 0.f, 0.f}, 40.f);
        w.Frames(1);
        EXPECT_EQ(w.View(), glm::vec3(0.f));  // the first camera is cut to
        auto* to = w.Virtual("To", 20, {8.f, 4.f, 0.f}, 80.f);
        to->transform().SetEulerAngles({0.f, 90.f, 0.f});
        to->blendIn = blendIn;
        // The frame that picks the new camera starts the blend at time zero, so the view has not
        // moved yet. The blend then needs the full number of frames on top of this one: the loop
        // runs all but the last, which follows it.
        w.Frames(1);
        EXPECT_EQ(w.View(), glm::vec3(0.f));
        EXPECT_TRUE(w.brain->isBlending());
        float lastX = 0.f;
        for (int i = 1; i < frames; ++i) {
            w.Frames(1);
            EXPECT_GT(w.View().x, lastX) << i;
            EXPECT_LT(w.View().x, 8.f) << i;
            lastX = w.View().x;
            // Half time, for instance frame 4 of 8. Position and field of view are both midway, x
            // at half of 8 and the field of view between 40 and 80.
            if (2 * i == frames) {
                EXPECT_NEAR(w.View().x, 4.f, 1e-5f);  // eased in and out: half way at half time
                EXPECT_NEAR(w.camera->fieldOfView, 60.f, 1e-4f);
            }
        }
        w.Frames(1);
        EXPECT_FALSE(w.brain->isBlending());
        // Compared exactly, so the finished blend has to take over the target's state itself; an
        // interpolated value that merely comes close could fail.
        EXPECT_EQ(w.View(), to->state().position);
        EXPECT_EQ(w.brain->transform().rotation(), to->state().rotation);
        EXPECT_EQ(w.camera->fieldOfView, 80.f);
    }
}

TEST(CameraBrain, EasedBlendStartsAndEndsSlowly) {
    CameraWorld w;
    w.brain->defaultBlend = 1.f;
    w.Virtual("From", 10, {0.f, 0.f, 0.f});
    w.Frames(1);
    w.Virtual("To", 20, {8.f, 0.f, 0.f});
    // One frame to start the blend and one to move it, so the view read next has made the first of
    // eight steps.
    w.Frames(2);
    const float first = w.View().x;
    // Brings the blend to 4 of 8 steps; the frame after it is then a step from the middle. At
    // constant speed both steps would be 1 unit long, and the first would not be under half of the
    // other.
    w.Frames(3);
    const float middleStart = w.View().x;
    w.Frames(1);
    const float middle = w.View().x - middleStart;
    EXPECT_LT(first, middle / 2.f);
}

TEST(CameraBrain, ANewCameraMidBlendBlendsOnFromTheViewWithoutAJump) {
    CameraWorld w;
    w.brain->defaultBlend = 1.f;
    w.Virtual("A", 10, {0.f, 0.f, 0.f});
    w.Frames(1);
    w.Virtual("B", 20, {8.f, 0.f, 0.f});
    // One frame starts the blend and four carry it, so the view is half way to B when C appears.
    w.Frames(5);
    const glm::vec3 midway = w.View();
    ASSERT_GT(midway.x, 0.f);
    auto* c = w.Virtual("C", 30, {0.f, 8.f, 0.f});
    w.Frames(1);
    // The new blend must start from the view as it stands. Starting from B, the camera that was
    // live, would make the picture jump to x = 8.
    EXPECT_EQ(w.View(), midway);
    w.Frames(4);
    EXPECT_TRUE(w.brain->isBlending());
    EXPECT_GT(w.View().y, 0.f);
    // With the four frames before, this makes the eight that C's blend of 1 s takes after its
    // starting frame.
    w.Frames(4);
    EXPECT_EQ(w.View(), c->state().position);
}

TEST(VirtualCamera, FollowKeepsItsOffsetAndDampingConverges) {
    CameraWorld w;
    auto* target = w.Target({0.f, 0.f, 0.f});
    auto* v = w.Virtual("Follow", 10, {0.f, 0.f, 0.f});
    v->follow = target;
    v->offsetInTargetYaw = false;
    v->followOffset = {0.f, 2.f, -4.f};
    v->followDamping = 0.5f;
    w.Frames(1);
    EXPECT_EQ(w.View(), glm::vec3(0.f, 2.f, -4.f));  // enabling jumps straight there

    target->transform().localPosition = {10.f, 0.f, 0.f};
    const glm::vec3 goal{10.f, 2.f, -4.f};
    float gap = glm::distance(w.View(), goal);
    w.Frames(1);
    // The target's move opened a gap of 10. More than 7 must be left after one frame, so the
    // camera lags behind instead of snapping to its goal.
    EXPECT_GT(glm::distance(w.View(), goal), 7.f);
    for (int i = 0; i < 40; ++i) {
        w.Frames(1);
        const float now = glm::distance(w.View(), goal);
        // The gap has to shrink on every frame, which also rules out overshooting and swinging
        // back.
        EXPECT_LT(now, gap) << i;
        gap = now;
    }
    EXPECT_LT(gap, 1e-3f);

    // Without damping it stays exactly on the offset, turned with the target's heading.
    v->followDamping = 0.f;
    v->offsetInTargetYaw = true;
    target->transform().SetEulerAngles({20.f, 90.f, 0.f});
    w.Frames(1);
    // A yaw of 90 degrees turns the offset (0, 2, -4) into (-4, 2, 0), and the target at x = 10
    // makes that (6, 2, 0). The target's pitch of 20 degrees must have no part in it, or the
    // height would change too.
    EXPECT_NEAR(glm::distance(w.View(), glm::vec3(6.f, 2.f, 0.f)), 0.f, 1e-5f);
}

TEST(VirtualCamera, LookAtPutsTheTargetAtItsScreenPositionWithoutRoll) {
    struct Case {
        // A fraction of the screen, which the checks scale to 1280 by 720 pixels: (0.25, 0.7) is
        // pixel (320, 504).
        glm::vec2 screen;
    } cases[] = {{{0.5f, 0.5f}}, {{0.25f, 0.7f}}, {{0.8f, 0.3f}}};
    for (auto [screen] : cases) {
        CameraWorld w;
        auto* target = w.Target({1.f, 1.f, 3.f});
        auto* v = w.Virtual("Look", 10, {0.f, 2.f, -5.f}, 50.f);
        v->lookAt = target;
        v->screenPosition = screen;
        w.Frames(1);
        const glm::vec3 onScreen = w.camera->WorldToScreenPoint(target->transform().position());
        EXPECT_NEAR(onScreen.x, screen.x * 1280.f, 0.05f) << screen.x;
        EXPECT_NEAR(onScreen.y, screen.y * 720.f, 0.05f) << screen.y;
        // A point behind the camera can project to the same pixel, so the depth is checked as
        // well.
        EXPECT_GT(onScreen.z, 0.f);
        // A right axis that stays level means the camera has no roll.
        EXPECT_NEAR(w.brain->transform().right().y, 0.f, 1e-5f);
    }
}

TEST(VirtualCamera, ThirdPersonSitsBehindTheShoulderAndLooksWhereTheTargetDoes) {
    CameraWorld w;
    auto* pivot = w.Target({0.f, 1.5f, 0.f});
    pivot->transform().SetEulerAngles({0.f, 90.f, 0.f});
    auto* v = w.Virtual("Third", 10, {0.f, 0.f, 0.f});
    v->follow = pivot;
    v->followMode = hf::VirtualCamera::FollowMode::ThirdPerson;
    v->shoulderOffset = {0.5f, 0.4f, 0.f};
    v->cameraDistance = 3.f;
    w.Frames(1);
    // Turned by 90 degrees, the pivot faces +x and its right is -z. Going 3 back gives x = -3, 0.5
    // to the shoulder gives z = -0.5, and 0.4 up from 1.5 gives y = 1.9.
    EXPECT_NEAR(glm::distance(w.View(), glm::vec3(-3.f, 1.9f, -0.5f)), 0.f, 1e-5f);
    EXPECT_NEAR(glm::dot(w.brain->transform().forward(), glm::vec3(1.f, 0.f, 0.f)), 1.f, 1e-6f);
}

TEST(VirtualCamera, ThirdPersonComesInFrontOfAWallButNotOfItsOwnTarget) {
    CameraWorld w;
    auto* pivot = w.Target({0.f, 1.5f, 0.f});
    pivot->AddComponent<hf::BoxCollider>();  // the player's own body round the pivot
    auto* wall = w.Target({0.f, 1.5f, -2.f});
    // Centred at z = -2 and 0.2 thick, so the side facing the pivot is at z = -1.9, between the
    // pivot and the camera's wanted place at -4.
    wall->AddComponent<hf::BoxCollider>()->size = {4.f, 4.f, 0.2f};
    auto* v = w.Virtual("Third", 10, {0.f, 0.f, 0.f});
    v->follow = pivot;
    v->followMode = hf::VirtualCamera::FollowMode::ThirdPerson;
    v->shoulderOffset = {0.f, 0.f, 0.f};
    v->cameraDistance = 4.f;
    v->avoidObstacles = true;
    v->cameraRadius = 0.2f;
    w.Frames(1);
    // The camera stops its own radius short of the wall, -1.9 + 0.2 = -1.7. Had the pivot's
    // collider counted as an obstacle, it would have been held much closer in.
    EXPECT_NEAR(w.View().z, -1.7f, 1e-3f);
    // With the wall inactive nothing is in the way, and the next frame is back at the full
    // distance of 4.
    wall->SetActive(false);
    w.Frames(1);
    EXPECT_NEAR(w.View().z, -4.f, 1e-4f);
}

}  // namespace
