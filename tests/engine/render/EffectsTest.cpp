// Particle bursts, flashes and trails are simulated and turned into quads without a window.
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectGeometry.h"
#include "engine/render/Flash.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace hf;

namespace {
constexpr float kFrame = 1.f / 60.f;  // s

// Each test gets its own Runtime, and objects go into the persistent scene, so no scene has to be
// loaded first. Time moves only when Run() calls Frame(), in steps of 1/60 s.
class EffectsTest : public ::testing::Test {
protected:
    Scene& scene() { return runtime.scenes().Persistent(); }
    ParticleBurst* MakeBurst(glm::vec3 at, glm::vec3 euler) {
        GameObject* o = scene().CreateGameObject("Hit");
        o->transform().localPosition = at;
        o->transform().SetEulerAngles(euler);
        auto* burst = o->AddComponent<ParticleBurst>();
        burst->count = 40;
        burst->minSpeed = 2.f;
        burst->maxSpeed = 4.f;
        burst->coneAngle = 20.f;
        burst->minLifetime = 0.3f;
        burst->maxLifetime = 0.5f;
        return burst;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Frame(kFrame);
    }
    Runtime runtime;
};
}  // namespace

TEST_F(EffectsTest, BurstRepeatsWithItsSeedKeepsToItsConeAndDiesOnTime) {
    // Reseeds, plays and returns a copy of the particles before any frame has passed, so the copy
    // stays at age 0 while the burst itself goes on.
    const auto playSeeded = [&](ParticleBurst* burst) {
        Random::InitState(1234);
        burst->Play();
        return burst->particles();
    };
    // Pointing along +X (yaw 90), raised off the ground.
    ParticleBurst* a = MakeBurst({1.f, 2.f, 3.f}, {0.f, 90.f, 0.f});
    ParticleBurst* b = MakeBurst({1.f, 2.f, 3.f}, {0.f, 90.f, 0.f});
    const std::vector<Particle> first = playSeeded(a), second = playSeeded(b);
    ASSERT_EQ(first.size(), 40u);
    ASSERT_EQ(second.size(), 40u);
    bool varied = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].velocity, second[i].velocity) << i;
        EXPECT_EQ(first[i].lifetime, second[i].lifetime) << i;
        EXPECT_EQ(first[i].position, glm::vec3(1.f, 2.f, 3.f));
        const float speed = glm::length(first[i].velocity);
        EXPECT_GE(speed, 2.f - 1e-4f);
        EXPECT_LE(speed, 4.f + 1e-4f);
        // A yaw of 90 turns forward to +X, so velocity.x / speed is the cosine of the angle to the
        // cone's axis. The clamp matters as rounding can give a hair over 1, for which acos
        // returns NaN.
        const float angle = glm::degrees(std::acos(std::clamp(first[i].velocity.x / speed, -1.f, 1.f)));
        EXPECT_LE(angle, 20.f + 1e-2f) << "inside the cone around the object's forward";
        EXPECT_GE(first[i].lifetime, 0.3f);
        EXPECT_LE(first[i].lifetime, 0.5f);
        // Forty equal velocities would pass the checks above, so at least one must differ.
        varied = varied || first[i].velocity != first[0].velocity;
    }
    EXPECT_TRUE(varied);

    // Gravity bends them down; a paused game holds them still.
    b->Stop();
    // Six frames are 0.1 s, so velocity.y drops by kGravity * 0.1 while x stays, and no particle
    // reaches the minimum lifetime.
    Run(6);
    ASSERT_EQ(a->particles().size(), first.size()) << "none has lived its 0.3 s yet";
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NEAR(a->particles()[i].velocity.y, first[i].velocity.y - ParticleBurst::kGravity * 0.1f, 1e-3f);
        EXPECT_NEAR(a->particles()[i].velocity.x, first[i].velocity.x, 1e-5f);
    }
    const std::vector<Particle> before = a->particles();
    Time::Current().timeScale = 0.f;
    // A full second of frames at time scale 0, twice the longest lifetime: had age moved on, the
    // particles would be gone.
    Run(60);
    ASSERT_EQ(a->particles().size(), before.size());
    EXPECT_EQ(a->particles()[0].position, before[0].position);
    Time::Current().timeScale = 1.f;
    Run(27);  // 0.55 s in all, past the longest lifetime
    EXPECT_FALSE(a->isPlaying()) << "every particle outlived";
    EXPECT_FALSE(b->isPlaying());

    // A pooled effect put away mid-burst returns empty.
    a->Play();
    a->gameObject().SetActive(false);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(EffectsTest, ParticleSphereGoesEveryWayAndFades) {
    ParticleBurst* burst = MakeBurst({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    burst->shape = EmitShape::Sphere;
    burst->count = 200;
    burst->gravityModifier = 0.f;
    // A fixed seed makes the random draw, and with it the loose bounds below, come out alike on
    // every run.
    Random::InitState(7);
    burst->Play();
    glm::vec3 sum{0.f};
    int backwards = 0;
    for (const Particle& p : burst->particles()) {
        sum += glm::normalize(p.velocity);
        backwards += p.velocity.z < 0.f;
    }
    EXPECT_GT(backwards, 60);
    EXPECT_LT(glm::length(sum) / 200.f, 0.2f) << "no favoured direction";
    const Particle p = burst->particles()[0];
    EXPECT_FLOAT_EQ(burst->ColorOf(p).a, 1.f);
    Particle old = p;
    // Ages a copy by hand instead of running frames: at three quarters of its life alpha is 1 -
    // 0.75 = 0.25 and size is 1 - 0.5 * 0.75 = 0.625 of the start.
    old.age = p.lifetime * 0.75f;
    EXPECT_NEAR(burst->ColorOf(old).a, 0.25f, 1e-5f);
    EXPECT_NEAR(burst->SizeOf(old), p.size * (1.f - 0.5f * 0.75f), 1e-5f);
}

TEST_F(EffectsTest, TrailAndFlashFadeOnGameTimeAndFaceTheCamera) {
    GameObject* camObject = scene().CreateGameObject("Main Camera");
    camObject->tag = "MainCamera";
    Camera* camera = camObject->AddComponent<Camera>();
    auto* trail = scene().CreateGameObject("Tracer")->AddComponent<TrailRenderer>();
    trail->fadeTime = 0.2f;
    trail->startWidth = trail->endWidth = 0.1f;
    trail->Show({-1.f, 0.f, 10.f}, {1.f, 0.f, 12.f});
    GameObject* muzzle = scene().CreateGameObject("Muzzle");
    muzzle->transform().localPosition = {0.f, 1.f, 5.f};
    auto* flash = muzzle->AddComponent<Flash>();
    flash->duration = 0.05f;
    flash->size = 0.4f;
    flash->Play();

    EffectGeometry geometry;
    std::vector<EffectVertex> quads = geometry.Build(*camera);
    ASSERT_EQ(quads.size(), 12u) << "two quads of two triangles";
    // Far to near: the trail first, then the flash.
    EXPECT_GT(quads[0].position.z, 9.f);
    EXPECT_NEAR(quads[6].position.z, 5.f, 1e-5f);
    for (int i = 0; i < 6; ++i) {
        // The trail's midpoint is (0, 0, 11) and its half length sqrt(2), about 1.414, so corners
        // of its thin strip stay within 1.5.
        const float offAxis = glm::length(quads[static_cast<std::size_t>(i)].position - glm::vec3(0.f, 0.f, 11.f));
        EXPECT_LT(offAxis, 1.5f);
    }
    // The strip widens across the line of sight: here straight up and down.
    EXPECT_NEAR(std::abs(quads[0].position.y), 0.05f, 1e-4f);
    EXPECT_NEAR(quads[6].position.z, quads[7].position.z, 1e-5f) << "the flash faces the camera";
    // Vertices 6 and 8 are opposite corners of a 0.4 square, about 0.566 apart.
    EXPECT_NEAR(glm::length(quads[6].position - quads[8].position), 0.4f * std::sqrt(2.f), 1e-4f);

    // 0.1 s is half the trail's 0.2 s fade and twice the flash's 0.05 s, so one quad is left.
    Run(6);
    EXPECT_NEAR(trail->opacity(), 0.5f, 1e-3f);
    EXPECT_FALSE(flash->isPlaying());
    quads = geometry.Build(*camera);
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_NEAR(quads[0].color.a, trail->startColor.a * trail->opacity(), 1e-5f);
    // Thirteen frames in all make about 0.217 s, past the fade.
    Run(7);
    EXPECT_FALSE(trail->isPlaying());
    quads = geometry.Build(*camera);
    EXPECT_TRUE(quads.empty());

    // Behind the camera nothing is built.
    trail->Show({0.f, 0.f, -5.f}, {1.f, 0.f, -8.f});
    // The flash has ended and the trail was just shown, so only its place behind the camera can
    // leave the list empty.
    quads = geometry.Build(*camera);
    EXPECT_TRUE(quads.empty());
}
