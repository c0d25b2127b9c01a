#pragma once
// The on-screen movement stick: a round base and a knob. A mouse drag or a touch that begins on
// it moves the knob within the base and writes Input::SetJoystick (-1..1 per axis, y up, length
// at most 1); letting go recentres it and writes zero. Other fingers are left alone, and the
// finger that holds it stays marked as over a widget, so it never steers the camera.
#include "engine/ui/Widget.h"

namespace hf {

class Joystick : public Widget {
public:
    Color baseColor{1.f, 1.f, 1.f, 0.25f};
    Color knobColor{1.f, 1.f, 1.f, 0.7f};
    float knobSize = 0.45f;  // knob diameter as a fraction of the base's
    bool interactable = true;

    // The stick's own value: zero unless a pointer holds it.
    glm::vec2 value() const { return value_; }
    bool isHeld() const { return held_; }
    // Where the knob is drawn: this stick's value while held, otherwise the movement input from
    // wherever it comes (a gamepad, the simulator), so the knob shows what the player moves by.
    glm::vec2 knobValue() const;

    const char* Kind() const override { return "Joystick"; }
    bool interactableState() const override { return interactable && groups().interactable; }
    bool TakesPointer() const override { return true; }
    bool OnPointerDown(int pointer, glm::vec2 point) override;
    void OnDrag(int pointer, glm::vec2 point, glm::vec2 delta) override;
    void OnPointerUp(int pointer, glm::vec2 point) override;

private:
    void OnDisable() override;
    void Follow(glm::vec2 point);
    void Release();
    glm::vec2 value_{0.f};
    int pointer_ = 0;
    bool held_ = false;
};

}  // namespace hf
