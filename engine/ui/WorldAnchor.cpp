/*
 * Places a widget where a followed object appears through the main camera. Refresh clears shown_
 * first and sets it only once target, camera, distance and depth have passed, so every early
 * return before that leaves it false.
 */
#include "engine/ui/WorldAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace hf {

WorldAnchor::~WorldAnchor() { Delist(*this); }

void WorldAnchor::OnEnable() { Enlist(*this); }
void WorldAnchor::OnDisable() { Delist(*this); }

const std::vector<WorldAnchor*>& WorldAnchor::All() { return EnabledOfRun<WorldAnchor>(); }

void WorldAnchor::Refresh() {
    shown_ = false;
    const GameObject* followed = target.Get();
    const Camera* camera = Camera::main();
    if (!followed || !camera) return;
    const glm::vec3 world = followed->transform().position() + offset;
    if (glm::length(world - camera->transform().position()) > maxDistance) return;
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    // Points closer than the near plane are as good as behind: their projection runs off wildly.
    if (p.z < camera->nearClip) return;
    screenPoint_ = {p.x, p.y};
    shown_ = true;
    Widget* widget = gameObject().GetComponent<Widget>();
    // Without a widget the screen point is still kept.
    if (!widget) return;
    const UiRect parent = widget->parentRect();
    widget->layout.anchorMin = widget->layout.anchorMax = {0.f, 1.f};  // the parent's top-left
    // Canvas y runs down and anchored y up, hence the swapped subtraction: point (300, 200) in a
    // parent at (100, 50) gives (200, -150).
    widget->layout.anchoredPosition = glm::vec2{p.x - parent.x, parent.y - p.y} + screenOffset;
}

}  // namespace hf
