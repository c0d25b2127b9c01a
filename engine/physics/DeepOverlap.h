#pragma once
// A cheap answer to "do these two shapes touch" for the simple shapes, where it is beyond doubt:
// a ball inside one of them reaches deeper than kDeepOverlap into the other. Bullet's own test of
// such a pair runs its penetration solver (GJK, then EPA) only to find a depth nobody reads.
#include <btBulletCollisionCommon.h>

namespace hf {

// Overlaps shallower than this (m) are left to Bullet: its answer there is the reference.
constexpr btScalar kDeepOverlap = btScalar(0.01);

// True only when both are spheres, capsules or boxes and they overlap by more than kDeepOverlap.
bool DeeplyOverlapping(const btCollisionObject& a, const btCollisionObject& b);

}  // namespace hf
