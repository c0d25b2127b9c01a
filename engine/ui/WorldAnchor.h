#pragma once
// Keeps the widget on its object over a point in the world, as health bars over heads are:
// each LateUpdate (and again right before the desktop draws, once the camera has its final pose)
// it projects the target's position plus `offset` through the main camera and moves the widget's
// pivot there. The widget and everything under it hide while the point is behind the camera,
// beyond maxDistance, or there is no target or camera. Works the same with no window.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {

class GameObject;

class WorldAnchor final : public Component {
public:
    ~WorldAnchor() override;

    Handle<GameObject> target;
    glm::vec3 offset{0.f};        // m, world axes, added to the target's position
    glm::vec2 screenOffset{0.f};  // canvas units, y up, added after projecting
    float maxDistance = 40.f;     // m from the camera

    // Whether the last projection put the widget on show.
    bool isShown() const { return shown_; }
    // Canvas point (y down) of the last projection that showed the widget.
    glm::vec2 screenPoint() const { return screenPoint_; }
    // Whether it hides its widget now; a disabled anchor hides nothing.
    bool hidesWidget() const { return isActiveAndEnabled() && !shown_; }

    // Projects and places the widget now.
    void Refresh();
    // Every enabled anchor of a live scene, in the order they were enabled.
    static const std::vector<WorldAnchor*>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Refresh(); }
    glm::vec2 screenPoint_{0.f};
    bool shown_ = false;
};

}  // namespace hf
