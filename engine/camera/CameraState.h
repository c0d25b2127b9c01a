#pragma once
// Where a camera is, where it looks and how wide: what virtual cameras produce and the brain blends.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hf {

struct CameraState {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    float fieldOfView = 60.f;  // degrees, vertical

    // t = 0 gives a, t = 1 gives b exactly.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        if (t <= 0.f) return a;
        if (t >= 1.f) return b;
        return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
                a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
    }
};

}  // namespace hf
