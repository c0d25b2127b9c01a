/*
 * Drives a character controller through walls, ramps, ledges, a ceiling and a door, and compares
 * where its feet end up with positions worked out from its radius and skin width. The fixture
 * supplies a flat ground and a player; tests add obstacles and call Move directly or through Walk,
 * which adds a simple fall speed. Walk runs no frames, so the controller moves while the runtime's
 * clock stands still. Where a test teleports the player and then walks, a tiny downward move in
 * between often refreshes the grounded state that Walk reads first.
 */
#include "PhysicsFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

using namespace hf;

namespace {

constexpr float kFrame = 1.f / 60.f;

// The ground's top is y = 0; the controller's Transform is at its feet.
class Controllers : public test::PhysicsFixture {
protected:
    void SetUp() override {
        // The base has to run first, because it makes the scene that Box and Object add to.
        PhysicsFixture::SetUp();
        Box("ground", {0, -0.5f, 0}, {60, 1, 60});
        GameObject* go = Object("player", {0, 0, 0});
        cc = go->AddComponent<CharacterController>();
        // The capsule's centre is 1 m above the Transform, which puts its lowest point at the
        // feet.
        cc->center = {0, 1, 0};
    }
    BoxCollider* Box(const char* name, const glm::vec3& at, const glm::vec3& size, const glm::vec3& euler = {}) {
        auto* box = Make<BoxCollider>(name, at);
        box->size = size;
        box->transform().SetEulerAngles(euler);
        return box;
    }
    // A slab 1 m thick whose top face rises along +z at `degrees`, from ground level at z = z0.
    void Ramp(float degrees, float z0, bool mesh) {
        // along points up the slope and up is its normal. Turning by -degrees about x lifts the +z
        // end. The slab's centre is half a length up the slope and half a thickness below the
        // surface: at 30 degrees and z0 = 2 that is about y = 2.57, z = 7.45.
        const float a = glm::radians(degrees);
        const glm::vec3 along{0, std::sin(a), std::cos(a)};
        const float length = 12.f;
        if (mesh) {
            auto* m = Make<MeshCollider>("ramp", {0, 0, z0});
            const glm::vec3 top = along * length;
            // Two triangles form one thin sheet. Both are wound so that, by the right-hand rule,
            // their normals point up and back toward the walker.
            m->SetMesh({{-4, 0, 0}, {4, 0, 0}, {-4, top.y, top.z}, {4, top.y, top.z}}, {0, 2, 1, 1, 2, 3});
            return;
        }
        const glm::vec3 up{0, std::cos(a), -std::sin(a)};
        Box("ramp", glm::vec3(0, 0, z0) + along * (length / 2) - up * 0.5f, {8, 1, length}, {-degrees, 0, 0});
    }
    // Walks at `speed` m/s along `dir` for `seconds`, falling as a game would while airborne.
    void Walk(const glm::vec3& dir, float speed, float seconds) {
        // dir must not be zero even when speed is, since normalizing a zero vector gives no usable
        // direction; callers that stand still pass {0, 0, 1} with speed 0.
        const int frames = int(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            // On the ground a steady 1 m/s downward keeps the capsule in contact on slopes and
            // steps. In the air the speed builds up instead, and it carries over from one Walk to
            // the next unless a test resets it.
            fall = cc->isGrounded() ? -1.f : fall - 9.81f * kFrame;
            cc->Move(glm::normalize(dir) * speed * kFrame + glm::vec3(0, fall * kFrame, 0));
        }
    }
    glm::vec3 Feet() const { return cc->transform().position(); }

    CharacterController* cc = nullptr;
    float fall = 0.f;
};

TEST_F(Controllers, SlidesAlongWallsWithoutPassingThem) {
    Box("wall", {0, 1.5f, 3}, {40, 3, 1});  // face at z = 2.5
    Walk({1, 0, 1}, 5.f, 2.f);
    // The capsule's axis stops a radius plus a skin from a face.
    const float clear = cc->radius + cc->skinWidth;
    EXPECT_NEAR(Feet().z, 2.5f - clear, 2e-3f);
    EXPECT_GT(Feet().x, 5.f);  // slid along it
    EXPECT_NEAR(Feet().y, cc->skinWidth, 2e-3f);
    EXPECT_TRUE(cc->collisionFlags() & CollisionFlags::Sides);
    EXPECT_TRUE(cc->isGrounded());

    // One big move at a thin wall stops short of it too.
    Box("sheet", {0, 1.5f, -3}, {40, 3, 0.05f});
    cc->transform().localPosition = {0, 0, 0};
    // A 20 m move would end far beyond a sheet 5 cm thick, so testing the end position alone would
    // miss it; the whole way has to be swept.
    const unsigned flags = cc->Move({0, 0, -20});
    EXPECT_NEAR(Feet().z, -3.f + 0.025f + clear, 2e-3f);
    EXPECT_TRUE(flags & CollisionFlags::Sides);
}

TEST_F(Controllers, ClimbsWalkableSlopesOnly) {
    // The rows lie on both sides of the controller's default slope limit, as slabs and as meshes.
    // The row with no step offset shows that climbing does not depend on stepping.
    struct Case {
        const char* name;
        float degrees;
        bool mesh;
        float stepOffset;
        bool climbs;
    } cases[] = {
        {"30 degree slab", 30.f, false, 0.3f, true},  {"30 degree mesh", 30.f, true, 0.3f, true},
        {"44 degree slab", 44.f, false, 0.3f, true},  {"44 degree slab, no step", 44.f, false, 0.f, true},
        {"55 degree slab", 55.f, false, 0.3f, false}, {"60 degree mesh", 60.f, true, 0.3f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ramp(c.degrees, 2.f, c.mesh);
        GameObject* ramp = scene->Find("ramp");
        cc->stepOffset = c.stepOffset;
        cc->transform().localPosition = {0, 0, 0};
        fall = 0.f;
        // Settles the teleported controller, so that Walk does not begin with the grounded state
        // left by the previous case.
        cc->Move({0, -0.01f, 0});
        Walk({0, 0, 1}, 3.f, 3.f);
        const float slope = std::tan(glm::radians(c.degrees));
        if (c.climbs) {
            EXPECT_GT(Feet().z, 5.f);
            // Standing on it: the capsule's sphere a skin off the slope.
            const float surface = (Feet().z - 2.f) * slope;
            // The bottom sphere's centre is a radius above the feet and must be radius + skin from
            // the slope, measured square to it. Straight up that is (radius + skin) / cos. With a
            // radius of 0.5 at 30 degrees, skin aside, the feet float about 0.08 m above the
            // surface.
            const float lift = (cc->radius + cc->skinWidth) / std::cos(glm::radians(c.degrees)) - cc->radius;
            EXPECT_NEAR(Feet().y - lift, surface, 0.01f);
            EXPECT_TRUE(cc->isGrounded());
            const glm::vec3 stood = Feet();
            Walk({0, 0, 1}, 0.f, 1.f);  // and it stays there
            EXPECT_NEAR(glm::length(Feet() - stood), 0.f, 1e-3f);
        } else {
            EXPECT_LT(Feet().y, cc->stepOffset);
            EXPECT_LT(Feet().z, 2.f);
        }
        // The frame lets the removal take effect before the next case builds a ramp of the same
        // name; an old one would stand in the way and could be what Find returns.
        Destroy(ramp);
        rt.Frame(0.f);
    }
}

TEST_F(Controllers, SlidesDownTooSteepGround) {
    Ramp(60.f, 2.f, false);
    // The slope's surface reaches y = 5 at z of about 4.89. Starting 0.2 m farther in puts the
    // capsule in contact with it from the first move.
    cc->transform().localPosition = {0, 5, 2.f + 5.f / std::tan(glm::radians(60.f)) + 0.2f};
    const float startY = Feet().y;
    Walk({0, 0, 1}, 0.f, 1.f);
    EXPECT_LT(Feet().y, startY - 1.f);
    // Being grounded is acceptable only near the bottom, where the slide may have reached the flat
    // ground.
    EXPECT_FALSE(cc->isGrounded() && Feet().y > 0.5f);
}

TEST_F(Controllers, StepsUpLedgesBelowStepOffset) {
    struct Case {
        float height;
        float stepOffset;
        bool climbs;
    } cases[] = {{0.1f, 0.3f, true},  {0.25f, 0.3f, true}, {0.4f, 0.3f, false},
                 {0.8f, 0.3f, false}, {0.2f, 0.1f, false}, {0.08f, 0.1f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " m with stepOffset " << c.stepOffset);
        cc->stepOffset = c.stepOffset;
        BoxCollider* ledge = Box("ledge", {0, c.height / 2, 4.5f}, {8, c.height, 5});  // from z = 2 to 7
        cc->transform().localPosition = {0, 0, 0};
        fall = 0.f;
        cc->Move({0, -0.01f, 0});
        Walk({0, 0, 1}, 3.f, 1.5f);
        if (c.climbs) {
            EXPECT_GT(Feet().z, 4.f);
            EXPECT_NEAR(Feet().y, c.height + cc->skinWidth, 0.01f);
            EXPECT_TRUE(cc->isGrounded());
            Walk({0, 0, 1}, 3.f, 1.5f);  // off the far side, following the ground down
            EXPECT_GT(Feet().z, 8.f);
            EXPECT_NEAR(Feet().y, cc->skinWidth, 0.01f);
            EXPECT_TRUE(cc->isGrounded());
        } else {
            // Against the edge: the capsule's rounded bottom reaches in under a low one (and a
            // box's edges are rounded by a centimetre or so).
            const float below = std::max(cc->radius - c.height, 0.f);
            EXPECT_LE(Feet().z, 2.f - std::sqrt(cc->radius * cc->radius - below * below) + 0.01f);
            EXPECT_GT(Feet().z, 1.3f);
            EXPECT_NEAR(Feet().y, cc->skinWidth, 0.01f);
        }
        Destroy(&ledge->gameObject());
        rt.Frame(0.f);
    }
}

TEST_F(Controllers, GroundedAboveAndVelocity) {
    cc->transform().localPosition = {0, 2, 0};
    EXPECT_EQ(cc->Move({0, -0.5f, 0}), CollisionFlags::None);
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_NEAR(Feet().y, 1.5f, 1e-4f);
    EXPECT_EQ(cc->Move({0, -3, 0}), CollisionFlags::Below);  // lands and stops on the ground
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(Feet().y, cc->skinWidth, 1e-3f);
    // A move of zero still looks for the ground, so standing still does not lose contact.
    EXPECT_EQ(cc->Move({0, 0, 0}), CollisionFlags::Below);
    EXPECT_EQ(cc->Move({0, 0.5f, 0}), CollisionFlags::None);  // a jump leaves the ground

    Box("ceiling", {0, 3.f, 0}, {4, 0.2f, 4});  // underside at 2.9
    EXPECT_EQ(cc->Move({0, 2, 0}) & CollisionFlags::Above, CollisionFlags::Above);
    EXPECT_NEAR(Feet().y + cc->height, 2.9f - cc->skinWidth, 1e-3f);

    // Setup ran a frame of zero length. This one gives the clock a real frame time, by which
    // velocity() divides the last move: 0.1 m in 1/60 s is 6 m/s.
    rt.Frame(kFrame);
    cc->transform().localPosition = {0, 0, 0};
    cc->Move({0, -0.01f, 0});
    cc->Move({0.1f, 0, 0});
    EXPECT_NEAR(cc->velocity().x, 0.1f / kFrame, 1e-3f);
}

TEST_F(Controllers, PushedOutOfWhatMovedIntoIt) {
    cc->Move({0, -0.01f, 0});
    Box("door", {0.6f, 1, 0}, {0.4f, 2, 2});  // from x = 0.4: 0.1 m into the capsule
    // No movement is asked for, so any change of position comes from resolving the overlap. The
    // height check makes sure that the push went sideways, not up.
    cc->Move({0, 0, 0});
    EXPECT_NEAR(Feet().x, 0.4f - cc->radius - cc->skinWidth, 2e-3f);
    EXPECT_LT(Feet().y, cc->skinWidth + 0.01f);
}

}  // namespace
