/*
 * Decides after each frame's updates whether the sun is in view of the main camera, then places
 * the glows along a line on the canvas. LateUpdate asks SunBlocked first and switches the whole
 * layer by it; the glows are moved and tinted only while the layer is on.
 */
#include "game/clock/LensFlareController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <limits>

namespace {
// Far enough that the sun's point on the screen is its direction's.
constexpr float kSkyDistance = 1000.f;
}  // namespace

bool LensFlareController::SunBlocked() const {
    const hf::Light* sun = sunLight.Get();
    const hf::Camera* camera = hf::Camera::main();
    if (!sun || !camera) return false;
    hf::RaycastHit hit;
    // The light's direction points away from the sun, so the ray goes against it; triggers don't
    // count as obstacles.
    const bool struck = hf::Physics::Raycast(camera->transform().position(), -sun->direction(), std::numeric_limits<float>::infinity(), hit,
                                             hf::kAllLayers, hf::QueryTriggerInteraction::Ignore);
    // Only the hit the ray reports is tested, so a collider with another tag leaves the flare on.
    return struck && hit.collider->CompareTag(BlockingTag);
}

bool LensFlareController::flareShown() const {
    const hf::GameObject* layer = flareLayer.Get();
    return layer && layer->activeSelf();
}

void LensFlareController::LateUpdate() {
    hf::GameObject* layer = flareLayer.Get();
    const hf::Light* sun = sunLight.Get();
    const hf::Camera* camera = hf::Camera::main();
    if (!layer || !sun || !camera) return;
    layer->SetActive(!SunBlocked());
    if (!layer->activeSelf()) return;

    const glm::vec3 at = camera->WorldToScreenPoint(camera->transform().position() - sun->direction() * kSkyDistance);
    const glm::vec2 size = hf::Screen::canvasSize();
    const glm::vec2 sunPoint{at.x, at.y}, middle = size * 0.5f;
    // A positive z means the point lies in front of the camera; without that test a sun behind it
    // could pass.
    const bool onScreen = at.z > 0.f && at.x >= 0.f && at.y >= 0.f && at.x <= size.x && at.y <= size.y;
    const float strength = std::clamp(sun->intensity / fullIntensity, 0.f, 1.f);
    for (const Glow& glow : glows) {
        hf::Image* image = glow.image.Get();
        if (!image) continue;
        image->gameObject().SetActive(onScreen && strength > 0.f);
        // With the sun at 200 and the middle at 800, along 2 gives 200 + 600 * 2 = 1400.
        const glm::vec2 p = sunPoint + (middle - sunPoint) * glow.along;
        image->layout.anchorMin = image->layout.anchorMax = {0.f, 1.f};
        image->layout.anchoredPosition = {p.x, -p.y};
        image->color = glow.color;
        image->color.a *= strength;
    }
}
