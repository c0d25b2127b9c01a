/*
 * Answers ray and sphere queries against the current PhysicsWorld. A ray query turns origin,
 * direction and limit into two end points, has the backend run Bullet's ray test with a callback
 * that filters and records hits, then converts the raw results into RaycastHits. The sphere query
 * runs a contact test with a temporary probe object instead. Both flush the backend before they
 * touch Bullet, and without a current world they find nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {

// Rays asked for without a limit stop here (m), well past any level.
constexpr float kLongestRay = 1e4f;

// Rays carry their own filter group, which every hittable object's mask admits.
template <typename Base>
struct FilteredRay : Base {
    explicit FilteredRay(const QueryFilter& f) : filter(f) {
        // The base is a template parameter, so its members are reached through this->. The mask of
        // ~0 leaves the choice to needsCollision.
        this->m_collisionFilterGroup = filter::kQuery;
        this->m_collisionFilterMask = ~0;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Bullet asks this before it tests an object's shape. Objects whose mask lacks kQuery are
        // dropped here and never reach Accepts.
        if ((proxy->m_collisionFilterMask & filter::kQuery) == 0) return false;
        return PhysicsBackend::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    static RayResult Result(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
        RayResult out;
        out.object = r.m_collisionObject;
        // Compound children report their index here; triangle meshes their triangle, unused.
        out.child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        out.fraction = r.m_hitFraction;
        // Only the rotation is applied: a normal is a direction and must not pick up the object's
        // position.
        out.normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return out;
    }
    QueryFilter filter;
};

struct ClosestRay final : FilteredRay<btCollisionWorld::RayResultCallback> {
    using FilteredRay::FilteredRay;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        hit = Result(r, normalInWorldSpace);
        // hasHit() tests m_collisionObject, so without this line a hit would count as a miss. The
        // returned fraction shortens the ray, and Bullet then passes over whatever lies farther.
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    RayResult hit;
};

// The closest of the hits whose collider `takes` accepts; the others leave the ray as long as it was.
struct ClosestTakenRay final : FilteredRay<btCollisionWorld::RayResultCallback> {
    ClosestTakenRay(const QueryFilter& f, const std::function<bool(const Collider&)>& t) : FilteredRay(f), takes(t) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const RayResult result = Result(r, normalInWorldSpace);
        const Collider* c = PhysicsBackend::ColliderAt(result.object, result.child);
        // Returning the old fraction keeps the ray's reach past a refused hit: with hits at 0.2
        // (refused) and 0.5 (accepted), the one at 0.5 is still found. A hit without a collider is
        // refused too, so `takes` is never called for one.
        if (!c || !takes(*c)) return m_closestHitFraction;
        hit = result;
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    // Held by reference, so the function must outlive this callback, which lives only for one
    // RayClosestTaken call.
    const std::function<bool(const Collider&)>& takes;
    RayResult hit;
};

struct AllRays final : FilteredRay<btCollisionWorld::RayResultCallback> {
    AllRays(const QueryFilter& f, std::vector<RayResult>& o) : FilteredRay(f), out(o) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        out.push_back(Result(r, normalInWorldSpace));
        m_collisionObject = r.m_collisionObject;
        // The fraction stays at its initial 1, so no hit shortens the ray and those behind it are
        // reported as well.
        return m_closestHitFraction;
    }
    std::vector<RayResult>& out;
};

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const QueryFilter& f, std::vector<Collider*>& out) : filter(f), found(out) {
        m_collisionFilterGroup = filter::kQuery;
        m_collisionFilterMask = ~0;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if ((proxy->m_collisionFilterMask & filter::kQuery) == 0) return false;
        return PhysicsBackend::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // A positive distance is a gap, so shapes up to kTouchSlop apart still count as touching.
        if (cp.getDistance() > kTouchSlop) return 0;
        // One side is the probe sphere, which is in no world.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
        // One collider can yield several contact points, so it is added only if it is not in the
        // list yet.
        if (Collider* c = PhysicsBackend::ColliderAt(other->getCollisionObject(), other->m_index))
            if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
    QueryFilter filter;
    // Must be set before the contact test: the callback tells the probe from the collider it met
    // by this pointer.
    const btCollisionObject* probe = nullptr;
    std::vector<Collider*>& found;
};

bool HitTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

// The ray's end points, or false for a ray that cannot hit anything.
bool RaySpan(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, btVector3& from, btVector3& to,
             float& length) {
    const float dirLength = glm::length(direction);
    // Written as negations so that NaN is refused along with zero and negative values.
    if (!(dirLength > 0.f) || !(maxDistance > 0.f)) return false;
    length = std::isfinite(maxDistance) ? maxDistance : kLongestRay;
    from = ToBt(origin);
    // The direction's own length does not matter: (0, 0, 2) with a limit of 10 ends 10 m along z,
    // not 20.
    to = ToBt(origin + direction / dirLength * length);
    return true;
}

// Scales the fraction back to metres: 0.25 of a 10 m ray is 2.5 m from its start. The collider may
// come out null, so callers that have not ruled that out check it.
RaycastHit ToHit(const RayResult& r, const btVector3& from, const btVector3& to, float length) {
    RaycastHit hit;
    hit.collider = PhysicsBackend::ColliderAt(r.object, r.child);
    hit.point = ToGlm(from.lerp(to, r.fraction));
    // A zero normal is passed on as it is, since normalizing it would divide by zero.
    hit.normal = ToGlm(r.normal.length2() > 0 ? r.normal.normalized() : r.normal);
    hit.distance = r.fraction * length;
    return hit;
}

}  // namespace

bool PhysicsBackend::RayClosest(const btVector3& from, const btVector3& to, const QueryFilter& f, RayResult& out) {
    Flush();
    ClosestRay ray(f);
    world.rayTest(from, to, ray);
    // On a miss `out` keeps what it held before.
    if (!ray.hasHit()) return false;
    out = ray.hit;
    return true;
}

// `takes` runs in the middle of Bullet's ray test, so it must not add or remove colliders.
bool PhysicsBackend::RayClosestTaken(const btVector3& from, const btVector3& to, const QueryFilter& f,
                                     const std::function<bool(const Collider&)>& takes, RayResult& out) {
    Flush();
    ClosestTakenRay ray(f, takes);
    world.rayTest(from, to, ray);
    if (!ray.hasHit()) return false;
    out = ray.hit;
    return true;
}

// Appends to `out` in the order Bullet reports, without clearing or sorting; RaycastAll does both.
void PhysicsBackend::RayAll(const btVector3& from, const btVector3& to, const QueryFilter& f,
                            std::vector<RayResult>& out) {
    Flush();
    AllRays ray(f, out);
    world.rayTest(from, to, ray);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    auto* world = PhysicsWorld::Current();
    btVector3 from, to;
    float length = 0.f;
    if (!world || !RaySpan(origin, direction, maxDistance, from, to, length)) return false;
    RayResult r;
    if (!world->backend().RayClosest(from, to, {layerMask, HitTriggers(triggers), nullptr}, r)) return false;
    hit = ToHit(r, from, to, length);
    // By now `hit` has been written even if its collider is null, so callers must go by the return
    // value. The earlier exits leave `hit` untouched.
    return hit.collider != nullptr;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                      const std::function<bool(const Collider&)>& takes, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    auto* world = PhysicsWorld::Current();
    btVector3 from, to;
    float length = 0.f;
    if (!world || !RaySpan(origin, direction, maxDistance, from, to, length)) return false;
    RayResult r;
    if (!world->backend().RayClosestTaken(from, to, {layerMask, HitTriggers(triggers), nullptr}, takes, r)) return false;
    hit = ToHit(r, from, to, length);
    // No null check is needed here, as ClosestTakenRay records only hits that have a collider.
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    RaycastAll(origin, direction, maxDistance, hits, layerMask, triggers);
    return hits;
}

void Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                         std::vector<RaycastHit>& hits, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Cleared before the early return, so a query that cannot run leaves an empty list rather than
    // old hits.
    hits.clear();
    auto* world = PhysicsWorld::Current();
    btVector3 from, to;
    float length = 0.f;
    if (!world || !RaySpan(origin, direction, maxDistance, from, to, length)) return;
    // This buffer belongs to the backend and is reused by every call, so two RaycastAll calls on
    // one world must not overlap.
    std::vector<RayResult>& results = world->backend().rayScratch;
    results.clear();
    world->backend().RayAll(from, to, {layerMask, HitTriggers(triggers), nullptr}, results);
    // Bullet reports hits in broadphase order. A ray crosses few shapes, so an insertion sort
    // keeps equal fractions in that order without stable_sort's buffer.
    for (std::size_t i = 1; i < results.size(); ++i)
        for (std::size_t j = i; j > 0 && results[j].fraction < results[j - 1].fraction; --j)
            std::swap(results[j], results[j - 1]);
    // The results are sorted by now, so the first hit seen for a collider is its nearest. A mesh
    // crossed at 0.2 and 0.6 with a box at 0.4 gives the mesh at 0.2, then the box.
    for (const RayResult& r : results) {
        RaycastHit hit = ToHit(r, from, to, length);
        // A mesh reports every triangle it crosses; the collider's nearest stands for it.
        if (!hit.collider || std::any_of(hits.begin(), hits.end(), [&](auto& h) { return h.collider == hit.collider; }))
            continue;
        hits.push_back(hit);
    }
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    OverlapSphere(center, radius, found, layerMask, triggers);
    return found;
}

void Physics::OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& found,
                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    found.clear();
    auto* world = PhysicsWorld::Current();
    // The negated test refuses a NaN radius as well as zero and negative ones.
    if (!world || !(radius > 0.f)) return;
    btSphereShape sphere(radius);
    // The probe and its shape live on the stack and are never added to the world; Bullet needs
    // them only during contactTest.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector overlap({layerMask, HitTriggers(triggers), nullptr}, found);
    overlap.probe = &probe;
    // The ray helpers flush for themselves, but this query calls Bullet directly and has to do it
    // here.
    world->backend().Flush();
    world->backend().world.contactTest(&probe, overlap);
    // Contacts arrive in an order that depends on Bullet's internals; sorting by serial makes the
    // result independent of it.
    std::sort(found.begin(), found.end(),
              [](Collider* a, Collider* b) { return PhysicsBackend::SerialOf(*a) < PhysicsBackend::SerialOf(*b); });
}

}  // namespace hf
