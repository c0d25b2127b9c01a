/*
 * Hands over the box's local centre and full edge lengths, unscaled.
 */
#include "engine/physics/BoxCollider.h"

namespace hf {

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
}

}  // namespace hf
