/*
 * Copies the capsule's fields into an unscaled local shape that turns with its object.
 */
#include "engine/physics/CapsuleCollider.h"

namespace hf {

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

}  // namespace hf
