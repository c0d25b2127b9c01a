/*
 * Checks how a camera turns world points into canvas points and back into rays, and which camera
 * counts as the main one. The fixture creates cameras in the runtime's persistent scene.
 * Projection is tested in two ways: as a round trip at several window sizes, which shows that the
 * two directions agree, and against hand-computed canvas positions, which shows that they are not
 * both mirrored or scaled wrongly. The window size is global, so it is put back after each test.
 */
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace hf;

namespace {
class CameraTest : public ::testing::Test {
protected:
    // The size set by one test would otherwise carry over into the next, whose expected numbers
    // assume a canvas of 1280 by 720.
    void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
    Camera* Make(const char* name, glm::vec3 position, glm::vec3 euler) {
        GameObject* o = runtime.scenes().Persistent().CreateGameObject(name);
        o->transform().localPosition = position;
        o->transform().SetEulerAngles(euler);
        return o->AddComponent<Camera>();
    }
    Runtime runtime;
};

// The length of the cross product equals the perpendicular distance only when the direction has
// length 1, as for origin 0, direction (0, 0, 1) and point (3, 0, 4), which give 3. It measures to
// the endless line, so a ray pointing backwards would also pass.
float DistanceToRay(const Ray& ray, glm::vec3 p) { return glm::length(glm::cross(p - ray.origin, ray.direction)); }
}  // namespace

TEST_F(CameraTest, ProjectionAndRayAgreeAtAnyWindowShape) {
    Camera* camera = Make("cam", {3.f, 2.f, -5.f}, {12.f, 30.f, 0.f});
    camera->fieldOfView = 50.f;
    // Two sizes of 16:9, a square and a very wide window, so an aspect ratio that is wrong or
    // fixed cannot pass.
    const glm::ivec2 sizes[] = {{1280, 720}, {1920, 1080}, {1000, 1000}, {2560, 720}};
    const glm::vec3 points[] = {{3.f, 2.f, 5.f}, {-4.f, 0.f, 20.f}, {10.f, 6.f, 3.f}, {3.5f, 1.f, -2.f}};
    for (glm::ivec2 size : sizes) {
        Screen::SetSize(size.x, size.y);
        for (glm::vec3 p : points) {
            const glm::vec3 s = camera->WorldToScreenPoint(p);
            // The z of a screen point is the distance along the camera's forward axis, not the
            // straight distance to the point.
            const float depth = glm::dot(p - camera->transform().position(), camera->transform().forward());
            EXPECT_NEAR(s.z, depth, 1e-3f);
            const Ray ray = camera->ScreenPointToRay({s.x, s.y});
            EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
            // The allowed error grows with depth, because a small error in the ray's angle moves
            // it further off the more distant the point is: at depth 10 it is 2 cm.
            EXPECT_NEAR(DistanceToRay(ray, p), 0.f, 2e-3f * depth) << size.x << "x" << size.y;
            // The ray starts on the near plane and heads away from the camera.
            EXPECT_NEAR(glm::dot(ray.origin - camera->transform().position(), camera->transform().forward()),
                        camera->nearClip, 1e-4f);
            EXPECT_GT(glm::dot(ray.direction, camera->transform().forward()), 0.f);
        }
    }
}

TEST_F(CameraTest, ScreenDirectionsMatchTheWorld) {
    // Yawed a quarter turn: looking down +X, so +Z is on the left and -Z on the right.
    Camera* camera = Make("cam", {0.f, 1.f, 0.f}, {0.f, 90.f, 0.f});
    // Half the height seen at distance 10 with a vertical field of view of 60 degrees, about 5.77.
    // Times 16/9 this gives the half width, about 10.26.
    const float halfHeight = 10.f * std::tan(glm::radians(30.f));
    struct {
        glm::vec3 world;
        glm::vec2 canvas;
    } cases[] = {
        {{10.f, 1.f, 0.f}, {640.f, 360.f}},                          // straight ahead: the centre
        {{10.f, 1.f + halfHeight, 0.f}, {640.f, 0.f}},               // top edge at half the vertical field of view
        {{10.f, 1.f, -halfHeight * 16.f / 9.f}, {1280.f, 360.f}},   // right edge, scaled by the aspect
        {{10.f, 1.f, halfHeight * 16.f / 9.f}, {0.f, 360.f}},        // left edge
    };
    // All four points lie 10 units ahead, so z must be 10 even at the edges. Canvas y grows
    // downwards, which puts the top edge at 0.
    for (auto [world, canvas] : cases) {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(s.x, canvas.x, 0.05f) << world.z;
        EXPECT_NEAR(s.y, canvas.y, 0.05f) << world.y;
        EXPECT_NEAR(s.z, 10.f, 1e-4f);
    }
    EXPECT_LT(camera->WorldToScreenPoint({-10.f, 1.f, 0.f}).z, 0.f) << "behind the camera";

    // Unrotated, +X world is to the right of the centre and +Y above it.
    Camera* straight = Make("straight", {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    const glm::vec3 right = straight->WorldToScreenPoint({2.f, 0.f, 10.f});
    const glm::vec3 up = straight->WorldToScreenPoint({0.f, 2.f, 10.f});
    EXPECT_GT(right.x, 640.f);
    EXPECT_NEAR(right.y, 360.f, 1e-3f);
    EXPECT_LT(up.y, 360.f);
    const Ray centre = straight->ScreenPointToRay({640.f, 360.f});
    // The direction has length 1, so a z of 1 leaves nothing for x and y: the ray through the
    // centre runs straight ahead.
    EXPECT_NEAR(centre.direction.z, 1.f, 1e-6f);
}

// Walks through the fallbacks in order: the tag wins over creation order, and cameras that are
// inactive, disabled or destroyed are passed over.
TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = Make("first", {}, {});
    Camera* second = Make("second", {}, {});
    EXPECT_EQ(Camera::main(), first);
    Camera* tagged = Make("tagged", {}, {});
    tagged->gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    tagged->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    Destroy(&second->gameObject());
    // Destroy is deferred, so a frame must run before the second camera is gone. With the first
    // disabled and the tagged one inactive, none is left.
    runtime.Frame(0.f);
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), tagged);
}
