/*
 * Derives view and projection matrices from the object's transform and the lens fields, and
 * converts between canvas points and world space. Both conversions pass through normalised device
 * coordinates and share the half-angle tangent and aspect, so they are inverses and must change
 * together.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace hf {
namespace {
glm::vec2 CanvasToNdc(glm::vec2 canvasPoint) {
    const glm::vec2 px = Screen::CanvasToPixel(canvasPoint);
    // Pixel y runs down and NDC y up, hence the flip: in 1280 x 720, pixel (960, 180) gives (0.5,
    // 0.5).
    return {px.x / static_cast<float>(Screen::width()) * 2.f - 1.f,
            1.f - px.y / static_cast<float>(Screen::height()) * 2.f};
}
}  // namespace

Camera::~Camera() { Delist(*this); }

void Camera::OnEnable() { Enlist(*this); }
void Camera::OnDisable() { Delist(*this); }

Camera* Camera::main() {
    // In the order they were enabled, so "the first enabled one" is stable.
    const auto& cameras = EnabledOfRun<Camera>();
    for (auto* c : cameras)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::aspect() const { return Screen::aspect(); }

glm::mat4 Camera::ViewMatrix() const {
    // The scale of the camera's object plays no part in what it sees.
    const glm::mat4 pose = glm::translate(glm::mat4(1.f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    // Left-handed to match +Z forward, with depth mapped to GL's -1..1.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

Ray Camera::ScreenPointToRay(glm::vec2 canvasPoint) const {
    const glm::vec2 ndc = CanvasToNdc(canvasPoint);
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec3 local{ndc.x * tanHalf * aspect(), ndc.y * tanHalf, 1.f};
    const glm::quat rot = transform().rotation();
    Ray ray;
    // local has z = 1, so scaling it by nearClip lands exactly on the near plane; this must use
    // the unnormalised vector.
    ray.origin = transform().position() + rot * (local * nearClip);
    ray.direction = glm::normalize(rot * local);
    return ray;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Keeps the sign of a point on the camera plane instead of dividing by zero.
    const float depth = std::abs(local.z) < 1e-6f ? std::copysign(1e-6f, local.z) : local.z;
    // Behind the camera depth is negative, which flips the signs of both x and y.
    const glm::vec2 ndc{local.x / (depth * tanHalf * aspect()), local.y / (depth * tanHalf)};
    const glm::vec2 px{(ndc.x + 1.f) * 0.5f * static_cast<float>(Screen::width()),
                       (1.f - ndc.y) * 0.5f * static_cast<float>(Screen::height())};
    const glm::vec2 canvas = Screen::PixelToCanvas(px);
    // Returns the true local.z, not the clamped depth, so a point on the camera plane reports 0.
    return {canvas.x, canvas.y, local.z};
}

}  // namespace hf
