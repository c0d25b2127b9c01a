#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace hf {

glm::vec2 Joystick::knobValue() const { return held_ ? value_ : Input::joystick(); }

void Joystick::Follow(glm::vec2 point) {
    const UiRect r = Rect();
    const float radius = std::min(r.w, r.h) * 0.5f;
    if (radius <= 0.f) return;
    glm::vec2 v = (point - r.Center()) / radius;
    v.y = -v.y;  // the canvas runs down, the stick up
    const float length = glm::length(v);
    if (length > 1.f) v /= length;
    value_ = v;
    Input::SetJoystick(value_);
}

void Joystick::Release() {
    if (!held_) return;
    held_ = false;
    value_ = {0.f, 0.f};
    Input::SetJoystick(value_);
}

bool Joystick::OnPointerDown(int pointer, glm::vec2 point) {
    if (held_ || !interactableState()) return false;
    held_ = true;
    pointer_ = pointer;
    Follow(point);
    return true;
}

void Joystick::OnDrag(int pointer, glm::vec2 point, glm::vec2) {
    if (held_ && pointer == pointer_) Follow(point);
}

void Joystick::OnPointerUp(int pointer, glm::vec2) {
    if (held_ && pointer == pointer_) Release();
}

// A stick hidden mid-drag (a window opening over it) must not leave the player walking.
void Joystick::OnDisable() { Release(); }

}  // namespace hf
