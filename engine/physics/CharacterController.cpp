#include "engine/physics/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsBackend.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace hf {
namespace {

const glm::vec3 kUp{0.f, 1.f, 0.f};
constexpr int kIterations = 4;
constexpr float kTiny = 1e-5f;
// The ray that tells a ledge from a slope looks down just past the contact (m).
constexpr float kProbeOut = 0.05f;
constexpr float kProbeUp = 0.15f;
constexpr float kProbeLength = 0.3f;
constexpr float kProbeTolerance = 0.06f;
// Surfaces met at a glancing angle below this cosine keep less than a skin of clearance: looking
// that far ahead for them would sweep a long way past the end of every move.
constexpr float kMinFacing = 0.1f;

struct Hit {
    float distance;
    glm::vec3 normal;  // unit, facing the capsule
};

struct Outcome {
    glm::vec3 position{0.f};
    unsigned flags = CollisionFlags::None;
    bool badStep = false;  // the step lifted it onto ground it may not stand on
};

// The nearest solid surface the capsule moves into. Surfaces it moves away from or along are
// ignored, or a capsule resting against one could never leave it.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const QueryFilter& f, const btVector3& d) : filter(f), dir(d) {
        m_collisionFilterGroup = filter::kQuery;
        m_collisionFilterMask = ~0;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if ((proxy->m_collisionFilterMask & filter::kQuery) == 0) return false;
        return PhysicsBackend::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(dir) >= 0) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        normal = n;
        return r.m_hitFraction;
    }
    QueryFilter filter;
    btVector3 dir;
    btVector3 normal{0, 0, 0};
};

// What comes closest to the capsule where it stands, within its skin, and the way away from it.
struct ClearanceCollector final : btCollisionWorld::ContactResultCallback {
    ClearanceCollector(const QueryFilter& f, const btCollisionObject* s, btScalar skin) : filter(f), self(s) {
        m_collisionFilterGroup = filter::kQuery;
        m_collisionFilterMask = ~0;
        m_closestDistanceThreshold = skin;
        deepest = kTouchSlop - skin;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if ((proxy->m_collisionFilterMask & filter::kQuery) == 0) return false;
        return PhysicsBackend::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const btScalar depth = -cp.getDistance();  // below zero while clear
        if (depth <= deepest) return 0;
        deepest = depth;
        // The normal points from the second object to the first.
        push = w0->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        return 0;
    }
    QueryFilter filter;
    const btCollisionObject* self;
    btScalar deepest;
    btVector3 push{0, 0, 0};
};

// Up, across, down: the capsule first rises by the step height, moves and slides across, then
// comes down onto what is below, so ledges lower than the step are walked onto. Each sweep stops
// a skin short of what it meets (measured along the surface's normal), so no sweep starts in
// contact; first the capsule is pushed a skin clear of anything closer (placed there, or moved
// into it).
class Mover {
public:
    Mover(PhysicsBackend& backend, ColliderBinding& self, const CharacterController& cc)
        : backend_(backend),
          filter_{~0u, false, &self},
          skin_(std::max(cc.skinWidth, 0.f)),
          capsule_(*static_cast<const btCapsuleShape*>(self.shape.get())),
          stepOffset_(std::max(cc.stepOffset, 0.f)),
          cosLimit_(std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.f, 90.f)))) {
        probe_.setCollisionShape(self.shape.get());
    }

    glm::vec3 Clear(glm::vec3 pos) {
        for (int i = 0; i < kIterations; ++i) {
            probe_.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(pos)));
            ClearanceCollector near(filter_, &probe_, skin_);
            backend_.world.contactTest(&probe_, near);
            if (near.deepest <= kTouchSlop - skin_) break;
            pos += ToGlm(near.push.normalized()) * (float(near.deepest) + skin_);
        }
        return pos;
    }

    Outcome Run(glm::vec3 pos, const glm::vec3& motion, bool canStep, bool followGround) const {
        Outcome o;
        const float startY = pos.y;
        const float rise = std::max(motion.y, 0.f);
        const glm::vec3 across{motion.x, 0.f, motion.z};
        const bool moving = glm::dot(across, across) > kTiny * kTiny;
        const float lift = canStep && moving ? stepOffset_ : 0.f;

        float lifted = 0.f;
        if (rise + lift > 0.f) {
            const float y0 = pos.y;
            const bool blocked = Cast(pos, kUp, rise + lift).has_value();
            const float climbed = pos.y - y0;
            if (blocked && climbed < rise - kTiny) o.flags |= CollisionFlags::Above;
            lifted = std::max(climbed - rise, 0.f);
        }

        if (moving) Slide(pos, across, startY, o.flags);

        const float fall = lifted + std::max(-motion.y, 0.f);
        // On the ground it follows the ground down as far as it would step up.
        const float reach = fall + (followGround && motion.y <= 0.f ? stepOffset_ : 0.f);
        if (const std::optional<Hit> h = Sweep(pos, -kUp, reach + skin_ / kMinFacing)) {
            if (const std::optional<Ground> ground = GroundAt(*h, pos - kUp * h->distance)) {
                const float down = Travel(*h, reach, h->normal.y);
                if (Touches(*h, down, h->normal.y)) {
                    pos.y -= down;
                    o.flags |= CollisionFlags::Below;
                    // Higher than a step above where it started is no step.
                    const float climbed = ground->ledgeTop ? *ground->ledgeTop - FootY(startY) : pos.y - startY;
                    o.badStep = lifted > 0.f && climbed > stepOffset_ + 1e-3f;
                    o.position = pos;
                    return o;
                }
            } else if (const float down = Travel(*h, fall, h->normal.y); Touches(*h, down, h->normal.y)) {
                pos.y -= down;
                o.flags |= CollisionFlags::Sides;
                SlideDown(pos, h->normal, fall - down);
                o.badStep = lifted > 0.f && pos.y > startY + rise + 1e-4f;
                o.position = pos;
                return o;
            }
        }
        pos.y -= fall;
        o.position = pos;
        return o;
    }

private:
    // The ground level under a capsule centred at this height: its bottom, less the skin.
    float FootY(float centreY) const {
        return centreY - float(capsule_.getHalfHeight() + capsule_.getRadius()) - skin_;
    }

    std::optional<Hit> Sweep(const glm::vec3& from, const glm::vec3& dir, float distance) const {
        if (distance <= kTiny) return std::nullopt;
        SweepCallback sweep(filter_, ToBt(dir));
        const btTransform a(btQuaternion::getIdentity(), ToBt(from));
        const btTransform b(btQuaternion::getIdentity(), ToBt(from + dir * distance));
        backend_.world.convexSweepTest(&capsule_, a, b, sweep);
        if (!sweep.hasHit()) return std::nullopt;
        return Hit{float(sweep.m_closestHitFraction) * distance, ToGlm(sweep.normal.normalized())};
    }

    // How far the capsule may go (up to `distance`) towards what it met, leaving a skin between them
    // measured along the surface's normal; `facing` is the cosine between motion and normal.
    float Travel(const Hit& h, float distance, float facing) const {
        return std::clamp(h.distance - skin_ / std::max(facing, kMinFacing), 0.f, distance);
    }
    bool Touches(const Hit& h, float travel, float facing) const {
        return (h.distance - travel) * std::max(facing, kMinFacing) <= skin_ + 1e-4f;
    }

    // Moves up to `distance`; returns the surface it ends up touching, if any.
    std::optional<Hit> Cast(glm::vec3& pos, const glm::vec3& dir, float distance) const {
        const std::optional<Hit> h = Sweep(pos, dir, distance + skin_ / kMinFacing);
        if (!h) {
            pos += dir * distance;
            return std::nullopt;
        }
        const float facing = -glm::dot(h->normal, dir);
        const float travel = Travel(*h, distance, facing);
        pos += dir * travel;
        return Touches(*h, travel, facing) ? h : std::nullopt;
    }

    // Across: what it meets is climbed along if it is a walkable slope, or an edge low enough to
    // step onto; anything else is a wall, which the capsule slides along level.
    void Slide(glm::vec3& pos, const glm::vec3& motion, float startY, unsigned& flags) const {
        const float stepTop = FootY(startY) + stepOffset_;
        glm::vec3 remaining = motion;
        for (int i = 0; i < kIterations; ++i) {
            if (glm::length(remaining) < kTiny) break;
            const glm::vec3 before = pos;
            const glm::vec3 dir = glm::normalize(remaining);
            const std::optional<Hit> h = Cast(pos, dir, glm::length(remaining));
            if (!h) break;
            glm::vec3 n = h->normal;
            const glm::vec3 contact = Contact(before + dir * h->distance, n);
            if (!Walkable(n) || (contact.y > stepTop && !OnSlope(contact, dir, n))) {
                flags |= CollisionFlags::Sides;
                n.y = 0.f;
                const float nl = glm::length(n);
                if (nl < kTiny) break;
                n /= nl;
            }
            glm::vec3 rest = before + remaining - pos;
            rest -= n * glm::dot(rest, n);
            if (glm::dot(rest, motion) <= 0.f) break;
            remaining = rest;
        }
    }

    void SlideDown(glm::vec3& pos, const glm::vec3& n, float distance) const {
        glm::vec3 downhill = -kUp + n * n.y;
        const float length = glm::length(downhill);
        if (length < kTiny || distance < kTiny) return;
        Cast(pos, downhill / length, distance);
    }

    bool Walkable(const glm::vec3& n) const { return n.y >= cosLimit_ - 1e-4f; }

    // Where the bottom sphere of a capsule centred at `at` touches a surface of normal n.
    glm::vec3 Contact(const glm::vec3& at, const glm::vec3& n) const {
        return at - kUp * float(capsule_.getHalfHeight()) - n * float(capsule_.getRadius());
    }

    struct Surface {
        float y;
        glm::vec3 normal;
    };
    // The surface just past a contact in a horizontal direction, by a short ray straight down.
    std::optional<Surface> SurfacePast(const glm::vec3& contact, glm::vec3 out) const {
        out.y = 0.f;
        const float length = glm::length(out);
        if (length < 1e-4f) return std::nullopt;
        const glm::vec3 from = contact + out / length * kProbeOut + kUp * kProbeUp;
        RayResult r;
        if (!backend_.RayClosest(ToBt(from), ToBt(from - kUp * kProbeLength), filter_, r)) return std::nullopt;
        return Surface{from.y - kProbeLength * float(r.fraction), ToGlm(r.normal.normalized())};
    }

    // The rounded bottom meets a ledge's edge at an angle that may pass for a slope; the surface
    // past the contact is the slope itself only on a real one.
    bool OnSlope(const glm::vec3& contact, const glm::vec3& dir, const glm::vec3& n) const {
        const std::optional<Surface> past = SurfacePast(contact, dir);
        return past && glm::dot(past->normal, n) > 0.99f;
    }

    struct Ground {
        std::optional<float> ledgeTop;  // when it stands on an edge
    };
    // Whether what it met coming down can be stood on. A ledge's edge meets the capsule at an
    // angle as steep as any slope's, so the ground just past the contact decides: flat on a
    // ledge, still steep on a slope.
    std::optional<Ground> GroundAt(const Hit& h, const glm::vec3& atHit) const {
        if (Walkable(h.normal)) return Ground{};
        const glm::vec3 contact = Contact(atHit, h.normal);
        const std::optional<Surface> past = SurfacePast(contact, contact - atHit);
        if (!past || !Walkable(past->normal) || std::abs(past->y - contact.y) > kProbeTolerance) return std::nullopt;
        return Ground{past->y};
    }

    PhysicsBackend& backend_;
    QueryFilter filter_;
    float skin_;
    const btCapsuleShape& capsule_;
    btCollisionObject probe_;  // the capsule where it stands, for overlap tests
    float stepOffset_;
    float cosLimit_;
};

}  // namespace

ColliderShape CharacterController::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.upright = true;
    return s;
}

unsigned CharacterController::Move(const glm::vec3& motion) {
    Transform& t = transform();
    const glm::vec3 start = t.TransformPoint(center);
    ColliderBinding* self = binding();
    if (self) self->backend->RefreshShape(*self);
    if (!self || !self->object) {
        t.Translate(motion);
        flags_ = CollisionFlags::None;
    } else {
        Mover mover(*self->backend, *self, *this);
        const glm::vec3 from = mover.Clear(start);
        const bool grounded = isGrounded();
        Outcome o = mover.Run(from, motion, grounded, grounded);
        if (o.badStep) o = mover.Run(from, motion, false, grounded);
        t.Translate(o.position - start);
        flags_ = o.flags;
    }
    const glm::vec3 end = t.TransformPoint(center);
    if (self) self->backend->Place(*self, end, glm::quat(1.f, 0.f, 0.f, 0.f));
    const float dt = Time::Current().inFixedStep ? Time::Current().fixedDeltaTime : Time::Current().deltaTime;
    velocity_ = dt > 0.f ? (end - start) / dt : glm::vec3(0.f);
    return flags_;
}

}  // namespace hf
