/*
 * Checks the Physics ray and sphere queries against small scenes of colliders whose distances can
 * be worked out by hand. The fixture's Make and Object place the colliders, and Names turns
 * results into lists of object names that are compared in order. Covered are sorting, layers,
 * triggers and filters, colliders that move or are switched off, and result lists that are used
 * again. Boxes have a side of 1 unless a size or scale is set, so their faces lie 0.5 from the
 * centre.
 */
#include "PhysicsFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace hf;

namespace {

class PhysicsQueries : public test::PhysicsFixture {
protected:
    // Keeps order and duplicates, so a body with two colliders hit shows up twice.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->gameObject().name);
        return out;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (auto* c : colliders) out.push_back(c->gameObject().name);
        return out;
    }
};

TEST_F(PhysicsQueries, RaysReportHitsNearestFirstThroughLayersAndTriggers) {
    // Made out of order, so broadphase order and distance order differ.
    Make<BoxCollider>("far", {0, 0, 12});
    Make<BoxCollider>("long", {0, 0, 8})->transform().localScale = {1, 1, 3};  // spans z 6.5 .. 9.5
    auto* near = Make<BoxCollider>("near", {0, 0, 3});
    near->gameObject().layer = 2;
    Make<BoxCollider>("aside", {4, 0, 5});
    Make<SphereCollider>("pickup", {0, 0, 11})->isTrigger = true;  // r 0.5: from 10.5
    auto* mesh = Make<MeshCollider>("floor", {0, -1, 0});
    // The floor is parallel to the rays along z and 1 below them, so only the downward ray further
    // on meets it.
    mesh->SetMesh({{-1, 0, -1}, {1, 0, -1}, {0, 0, 20}}, {0, 1, 2});
    // Two colliders of one body: each hit names its own.
    GameObject* body = Object("body", {0, 0, 4.5f});
    // Spans z 4.25 to 4.75; the second box, centred at 5.25, spans 5 to 5.5. The gap gives each
    // its own entry distance.
    body->AddComponent<BoxCollider>()->size = {1, 1, 0.5f};
    auto* back = body->AddComponent<BoxCollider>();
    back->center = {0, 0, 0.75f};
    back->size = {1, 1, 0.5f};
    body->AddComponent<Rigidbody>()->isKinematic = true;

    // The direction has length 2, yet distances are expected in world units: 2.5 to the near box,
    // not 1.25.
    const std::vector<RaycastHit> all = Physics::RaycastAll({0, 0, 0}, {0, 0, 2}, 100.f);
    ASSERT_EQ(Names(all), (std::vector<std::string>{"near", "body", "body", "long", "pickup", "far"}));
    const float distances[] = {2.5f, 4.25f, 5.f, 6.5f, 10.5f, 11.5f};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_NEAR(all[i].distance, distances[i], 1e-3f) << i;
        EXPECT_NEAR(all[i].point.z, distances[i], 1e-3f) << i;
        EXPECT_NEAR(all[i].normal.z, -1.f, 1e-3f) << i;
    }
    EXPECT_NE(all[1].collider, back);
    EXPECT_EQ(all[2].collider, back);

    // A limit of 6 ends the ray before the long box, which starts at 6.5.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 6.f)),
              (std::vector<std::string>{"near", "body", "body"}));
    // Clearing bit 2 drops the near box on layer 2, and ignoring triggers drops the pickup.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.f, ~(1u << 2), QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"body", "body", "long", "far"}));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.f, hit));
    EXPECT_EQ(hit.collider, near);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.f, hit, 1u << 0));
    EXPECT_EQ(hit.collider->gameObject().name, "body");
    // Ends 0.1 short of the near box's face at 2.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 2.4f, hit));
    // A zero direction is no ray and must report no hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.f, hit));

    ASSERT_TRUE(Physics::Raycast({0, 5, 2}, {0, -1, 0}, 100.f, hit));
    EXPECT_EQ(hit.collider, mesh);
    // From y = 5 down to the floor at y = -1; the normal points back up towards the ray's start.
    EXPECT_NEAR(hit.distance, 6.f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);

    // The nearest hit a filter takes is the first one RaycastAll lists that it takes, to the bit.
    struct Case {
        const char* what;
        std::function<bool(const Collider&)> takes;
        const char* expect;  // null: no hit
    };
    const Case cases[] = {
        {"everything", [](const Collider&) { return true; }, "near"},
        {"not the near box nor the body", [&](const Collider& c) { return &c != near && c.gameObject().name != "body"; }, "long"},
        {"only the body's back", [&](const Collider& c) { return &c == back; }, "body"},
        {"only triggers", [](const Collider& c) { return c.isTrigger; }, "pickup"},
        {"nothing", [](const Collider&) { return false; }, nullptr},
    };
    for (const Case& c : cases) {
        // The same ray as the one that filled the list, which is what allows the exact comparisons
        // below.
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100.f, hit, c.takes);
        ASSERT_EQ(found, c.expect != nullptr) << c.what;
        if (!found) continue;
        const RaycastHit* first = nullptr;
        // Stops taking hits after the first accepted one; as the list is sorted, that is the
        // nearest.
        for (const RaycastHit& h : all)
            if (!first && c.takes(*h.collider)) first = &h;
        ASSERT_NE(first, nullptr) << c.what;
        EXPECT_EQ(hit.collider->gameObject().name, c.expect) << c.what;
        EXPECT_EQ(hit.collider, first->collider) << c.what;
        EXPECT_EQ(hit.distance, first->distance) << c.what;
        EXPECT_EQ(hit.point, first->point) << c.what;
        EXPECT_EQ(hit.normal, first->normal) << c.what;
    }
}

TEST_F(PhysicsQueries, RaysFollowMovedAndDisabledColliders) {
    auto* box = Make<BoxCollider>("box", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.f, hit));
    box->transform().localPosition = {0, 0, 8};
    box->transform().SetEulerAngles({0, 45, 0});  // a corner now faces the ray: sqrt(0.5) from the centre
    // The new pose is given a fixed step before it is queried, whereas the enabling and disabling
    // below must show at once.
    Step();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.f, hit));
    // About 7.29. Without the turn the face would be at 7.5, well outside the tolerance, so both
    // the move and the turn are checked.
    EXPECT_NEAR(hit.distance, 8.f - std::sqrt(0.5f), 0.05f);
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.f, hit));
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.f, hit));
}

TEST_F(PhysicsQueries, OverlapSphereCountsShapesNotBounds) {
    // Diagonal neighbours: their boxes overlap the query's, their shapes stay 5 cm clear or dip 5 cm in.
    const float clear = 2.05f / std::sqrt(2.f), inside = 1.95f / std::sqrt(2.f);
    // The centre is 2.05 from the origin and the radii add up to 2. Its bounds start at x = 0.45,
    // so a test of bounds alone would wrongly count it.
    Make<SphereCollider>("clear", {clear, clear, 0})->radius = 1.f;
    Make<SphereCollider>("inside", {inside, -inside, 0})->radius = 1.f;
    // The underside is at 1.45 - 0.5 = 0.95, which is 5 cm inside the query's radius of 1.
    Make<BoxCollider>("above", {0, 1.45f, 0});
    auto* zone = Make<BoxCollider>("zone", {0, 0, 0});
    zone->isTrigger = true;
    zone->gameObject().layer = 5;

    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.f)), (std::vector<std::string>{"inside", "above", "zone"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.f, kAllLayers, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"inside", "above"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.f, 1u << 5)), (std::vector<std::string>{"zone"}));
    // A query that names no trigger rule follows this setting. It is shared by all tests in the
    // process, so it has to be put back below.
    Physics::queriesHitTriggers = false;
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.f)), (std::vector<std::string>{"inside", "above"}));
    Physics::queriesHitTriggers = true;
}

}  // namespace

TEST_F(PhysicsQueries, QueriesIntoAKeptListReplaceWhatItHeld) {
    Make<BoxCollider>("near", {0, 0, 3});
    Make<BoxCollider>("far", {0, 0, 6});
    std::vector<RaycastHit> hits;
    // The rows run in this order on one list: those that expect fewer hits or none follow fuller
    // ones, so leftovers would show.
    struct {
        glm::vec3 direction;
        float distance;
        std::vector<std::string> want;
    } rays[] = {{{0, 0, 1}, 100.f, {"near", "far"}},
                {{0, 0, 1}, 4.f, {"near"}},
                {{0, 0, 0}, 100.f, {}},  // no direction: no ray at all
                {{0, 0, 1}, 100.f, {"near", "far"}},
                {{0, 1, 0}, 100.f, {}}};
    for (const auto& r : rays) {
        Physics::RaycastAll({0, 0, 0}, r.direction, r.distance, hits);
        EXPECT_EQ(Names(hits), r.want) << r.direction.y << " " << r.distance;
    }
    std::vector<Collider*> found;
    // The first sphere sits midway between faces at z 3.5 and 5.5, each 1.0 away, and reaches both
    // with 1.1. The second is centred inside the near box, so only its zero radius can make the
    // result empty.
    struct {
        glm::vec3 center;
        float radius;
        std::vector<std::string> want;
    } spheres[] = {{{0, 0, 4.5f}, 1.1f, {"near", "far"}},
                   {{0, 0, 3}, 0.f, {}},  // no sphere at all
                   {{0, 0, 6}, 0.2f, {"far"}},
                   {{0, 0, 20}, 1.f, {}}};
    for (const auto& s : spheres) {
        Physics::OverlapSphere(s.center, s.radius, found);
        EXPECT_EQ(Names(found), s.want) << s.center.z << " " << s.radius;
    }
}
