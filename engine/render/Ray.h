/*
 * Computes points along a ray; negative distances lie behind the origin.
 */
#pragma once
#include <glm/glm.hpp>

namespace hf {

struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace hf
