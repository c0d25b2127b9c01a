#pragma once
// A perspective view from its object's transform: looks down +Z with +Y up and +X to the right.
// Screen queries use canvas units (1280 x 720 reference, y down) and the current Screen aspect,
// so aiming works the same in the simulator and in a window.
#include "engine/core/Component.h"
#include "engine/render/Ray.h"

#include <glm/glm.hpp>

namespace hf {

class Camera final : public Component {
public:
    ~Camera() override;

    float fieldOfView = 60.f;  // degrees, vertical
    float nearClip = 0.3f;     // m
    float farClip = 1000.f;    // m

    // The enabled camera tagged "MainCamera", else the first camera enabled; null when none is.
    static Camera* main();

    float aspect() const;
    glm::mat4 ViewMatrix() const;        // world to camera space (+Z forward)
    glm::mat4 ProjectionMatrix() const;  // camera space to GL clip space

    // Through a canvas point, starting on the near plane.
    Ray ScreenPointToRay(glm::vec2 canvasPoint) const;
    // x, y in canvas units; z is the distance in front of the camera along its forward axis,
    // negative for points behind it (whose x, y are mirrored and not meant for display).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hf
