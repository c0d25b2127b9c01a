#include "engine/physics/DeepOverlap.h"

#include <algorithm>

namespace hf {
namespace {

// Bullet's convex shapes are a core (point, segment or box) grown by a margin; so are these.
struct Rounded {
    enum class Core { Point, Segment, Box } core = Core::Point;
    btTransform frame;
    btVector3 half{0, 0, 0};  // box: the core's half extents; segment: half its length along `axis`
    int axis = 1;
    btScalar margin = 0;
};

bool Describe(const btCollisionObject& o, Rounded& out) {
    const btCollisionShape* s = o.getCollisionShape();
    out.frame = o.getWorldTransform();
    switch (s->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            out.core = Rounded::Core::Point;
            out.margin = static_cast<const btSphereShape*>(s)->getRadius();
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* c = static_cast<const btCapsuleShape*>(s);
            out.core = Rounded::Core::Segment;
            out.axis = c->getUpAxis();
            out.half[out.axis] = c->getHalfHeight();
            out.margin = c->getRadius();
            return true;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const auto* b = static_cast<const btBoxShape*>(s);
            out.core = Rounded::Core::Box;
            out.half = b->getHalfExtentsWithoutMargin();
            out.margin = b->getMargin();
            return true;
        }
        default:
            return false;
    }
}

// Signed distance from a world point to the rounded shape: negative inside.
btScalar SignedDistance(const Rounded& r, const btVector3& world) {
    const btVector3 p = r.frame.invXform(world);
    switch (r.core) {
        case Rounded::Core::Point:
            return p.length() - r.margin;
        case Rounded::Core::Segment: {
            btVector3 q = p;
            q[r.axis] -= std::clamp(p[r.axis], -r.half[r.axis], r.half[r.axis]);
            return q.length() - r.margin;
        }
        case Rounded::Core::Box: {
            const btVector3 outside(std::max(btFabs(p.x()) - r.half.x(), btScalar(0)),
                                    std::max(btFabs(p.y()) - r.half.y(), btScalar(0)),
                                    std::max(btFabs(p.z()) - r.half.z(), btScalar(0)));
            const btScalar inside =
                std::min(btScalar(0), std::max({btFabs(p.x()) - r.half.x(), btFabs(p.y()) - r.half.y(), btFabs(p.z()) - r.half.z()}));
            return outside.length() + inside - r.margin;
        }
    }
    return BT_LARGE_FLOAT;
}

// Whether some ball inside `a` reaches deeper than kDeepOverlap into `b`: round its centre, or
// for a capsule round either end or the middle of its core, as big as fits in `a` there.
bool BallOfAInB(const Rounded& a, const Rounded& b) {
    const auto deep = [&](const btVector3& local, btScalar radius) {
        return SignedDistance(b, a.frame(local)) - radius < -kDeepOverlap;
    };
    switch (a.core) {
        case Rounded::Core::Point:
            return deep(btVector3(0, 0, 0), a.margin);
        case Rounded::Core::Segment: {
            btVector3 end(0, 0, 0);
            end[a.axis] = a.half[a.axis];
            return deep(btVector3(0, 0, 0), a.margin) || deep(end, a.margin) || deep(-end, a.margin);
        }
        case Rounded::Core::Box:
            return deep(btVector3(0, 0, 0), std::min({a.half.x(), a.half.y(), a.half.z()}) + a.margin);
    }
    return false;
}

}  // namespace

bool DeeplyOverlapping(const btCollisionObject& a, const btCollisionObject& b) {
    Rounded ra, rb;
    if (!Describe(a, ra) || !Describe(b, rb)) return false;
    return BallOfAInB(ra, rb) || BallOfAInB(rb, ra);
}

}  // namespace hf
