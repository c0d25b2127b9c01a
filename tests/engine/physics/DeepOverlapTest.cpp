/*
 * Checks hf::DeeplyOverlapping, which may say yes only when two shapes lie well inside each other.
 * A table of hand-placed pairs fixes the expected answers, and a run of random pairs compares each
 * yes with Bullet's own contact test. The check goes one way: a yes must mean contact, but a no
 * doesn't mean the shapes are apart, since slight contact and unknown shapes also give no.
 */
#include "engine/physics/DeepOverlap.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// Owns the shape that the collision object only points to. The shape is declared first, so it is
// destroyed after the object that uses it.
struct Placed {
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    Placed(std::unique_ptr<btCollisionShape> s, const btVector3& at, const btQuaternion& turn = btQuaternion::getIdentity())
        : shape(std::move(s)) {
        object.setCollisionShape(shape.get());
        object.setWorldTransform(btTransform(turn, at));
    }
};

// Takes half extents. The margin is carved out of the box, so a larger one rounds the corners more
// without making the box bigger.
std::unique_ptr<btCollisionShape> Box(btScalar x, btScalar y, btScalar z, btScalar margin = 0.04f) {
    auto b = std::make_unique<btBoxShape>(btVector3(x, y, z));
    b->setMargin(margin);
    return b;
}

// Bullet's own test, the reference: any contact point at all.
bool BulletTouches(btCollisionObject& a, btCollisionObject& b) {
    // The world holds pointers to the three objects above it, so they must be declared first and
    // outlive it. Neither tested object has to be added to it for a pair test.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    struct Any final : btCollisionWorld::ContactResultCallback {
        bool hit = false;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Called for each contact point; one that is close enough settles it, and later points
            // can't undo the hit.
            hit = hit || cp.getDistance() <= btScalar(1e-4);
            return 0;
        }
    } any;
    world.contactPairTest(&a, &b, any);
    return any.hit;
}

TEST(DeepOverlap, AnswersOnlyWhereOneLiesWellInsideTheOther) {
    // Given to the first shape of each pair. A turn about y changes neither balls nor upright
    // capsules, so the heights in the table can be read as they stand.
    const btQuaternion turned(btVector3(0, 1, 0), 0.6f);
    struct Case {
        const char* what;
        std::unique_ptr<btCollisionShape> a;
        btVector3 at;
        std::unique_ptr<btCollisionShape> b;
        btVector3 bAt;
        bool deep;
    };
    // The corner case depends on the margin: the ball's centre is 0.05 * sqrt(3) = 0.087 from the
    // sharp corner, within its radius of 0.1. The rounded corner is a 0.04 ball about (0.96, 0.96,
    // 0.96), which is 0.156 away, more than 0.1 + 0.04, so they miss. The capsule's foot reaches
    // down to 1.5 - 0.6 - 0.3 = 0.6, well under the box's top at 1.
    Case cases[] = {
        {"a small ball inside a big box", std::make_unique<btSphereShape>(0.3f), {1, 0.5f, -2}, Box(10, 1, 10), {0, 0, 0}, true},
        {"a ball just touching a box's face", std::make_unique<btSphereShape>(0.5f), {0, 1.5f - 0.005f, 0}, Box(1, 1, 1), {0, 0, 0}, false},
        {"a ball beside a box", std::make_unique<btSphereShape>(0.5f), {3, 0, 0}, Box(1, 1, 1), {0, 0, 0}, false},
        {"a ball at a box's rounded corner", std::make_unique<btSphereShape>(0.1f), {1.05f, 1.05f, 1.05f}, Box(1, 1, 1, 0.04f), {0, 0, 0}, false},
        {"a capsule's foot in a box", std::make_unique<btCapsuleShape>(0.3f, 1.2f), {0, 1.5f, 0}, Box(2, 1, 2), {0, 0, 0}, true},
        {"a capsule standing over a box", std::make_unique<btCapsuleShape>(0.3f, 1.2f), {0, 2.0f, 0}, Box(2, 1, 2), {0, 0, 0}, false},
        {"two balls well into each other", std::make_unique<btSphereShape>(0.5f), {0.6f, 0, 0}, std::make_unique<btSphereShape>(0.5f), {0, 0, 0}, true},
        {"a ball against a capsule's side", std::make_unique<btSphereShape>(0.5f), {0.7f, 0.4f, 0}, std::make_unique<btCapsuleShapeX>(0.3f, 1.f), {0, 0, 0}, true},
        {"a small box inside a sphere", Box(0.2f, 0.2f, 0.2f), {0.5f, 0, 0}, std::make_unique<btSphereShape>(2.f), {0, 0, 0}, true},
        {"a cone is not a shape it knows", std::make_unique<btConeShape>(1.f, 2.f), {0, 0, 0}, Box(1, 1, 1), {0, 0, 0}, false},
    };
    for (Case& c : cases) {
        Placed a(std::move(c.a), c.at, turned), b(std::move(c.b), c.bAt);
        EXPECT_EQ(hf::DeeplyOverlapping(a.object, b.object), c.deep) << c.what;
        EXPECT_EQ(hf::DeeplyOverlapping(b.object, a.object), c.deep) << c.what << ", the other way round";
        // Not asked of the other rows, because a no is also right for shapes that do touch, such
        // as the cone around the box's centre.
        if (c.deep) {
            EXPECT_TRUE(BulletTouches(a.object, b.object)) << c.what;
        }
    }
}

// Wherever it says "deep", Bullet's test finds them touching: over shapes thrown about at random.
TEST(DeepOverlap, NeverDisagreesWithBullet) {
    // A fixed seed, so a failing case number can be run again.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1.f, 1.f), size(0.05f, 1.5f);
    int deep = 0;
    for (int i = 0; i < 3000; ++i) {
        auto make = [&](int kind) -> std::unique_ptr<btCollisionShape> {
            switch (kind) {
                case 0: return std::make_unique<btSphereShape>(size(rng));
                case 1: return std::make_unique<btCapsuleShapeZ>(size(rng) * 0.5f, size(rng));
                // Half extents are at least 0.05, so a margin of at most 0.04 always fits inside
                // the box.
                default: return Box(size(rng), size(rng), size(rng), std::min(0.04f, size(rng) * 0.1f));
            }
        };
        // Adding 1.5 keeps one component at 0.5 or more, so the axis never has zero length when
        // normalized.
        const btQuaternion ta(btVector3(u(rng), u(rng), u(rng) + 1.5f).normalized(), 3.f * u(rng));
        const btQuaternion tb(btVector3(u(rng) + 1.5f, u(rng), u(rng)).normalized(), 3.f * u(rng));
        Placed a(make(i % 3), btVector3(u(rng), u(rng), u(rng)) * 1.5f, ta);
        // The two indices go through all nine pairs of kinds every nine rounds: i = 5 gives kind
        // 2, a box, against kind 1, a capsule.
        Placed b(make((i / 3) % 3), btVector3(u(rng), u(rng), u(rng)) * 1.5f, tb);
        if (!hf::DeeplyOverlapping(a.object, b.object)) continue;
        ++deep;
        ASSERT_TRUE(BulletTouches(a.object, b.object)) << "case " << i;
    }
    // Without this the test would pass even if the function always said no.
    EXPECT_GT(deep, 300) << "the placements hardly overlap: the check above saw too little";
}

}  // namespace
