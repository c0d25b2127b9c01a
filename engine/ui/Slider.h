#pragma once
// A horizontal value picker: a track, a fill up to the value and a round handle. Pressing on it
// jumps the handle to the pointer and dragging moves it, mouse or touch alike.
#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace hf {

class Slider : public Widget {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;  // values snap to integers
    bool interactable = true;
    Color trackColor{0.15f, 0.15f, 0.15f, 0.85f};
    Color fillColor{0.35f, 0.65f, 0.3f, 1.f};
    Color handleColor{1.f, 1.f, 1.f, 1.f};
    // Raised with the new value whenever it changes, from the pointer or from SetValue.
    Event<float> onValueChanged;

    float value() const { return Clamped(value_); }
    // Clamped to minValue..maxValue and rounded when wholeNumbers; raises only on a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // Sets both ends and clamps the value into them.
    void SetRange(float min, float max);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    const char* Kind() const override { return "Slider"; }
    // The value as the simulator's `dump ui` shows it.
    std::string DisplayText() const override;
    bool interactableState() const override { return interactable && groups().interactable; }
    bool TakesPointer() const override { return true; }
    bool OnPointerDown(int pointer, glm::vec2 point) override;
    void OnDrag(int pointer, glm::vec2 point, glm::vec2 delta) override;
    void OnPointerUp(int pointer, glm::vec2 point) override;

private:
    void OnDisable() override { dragging_ = false; }
    float Clamped(float v) const;
    void SetFromPointer(glm::vec2 point);
    float value_ = 0.f;
    int dragPointer_ = 0;
    bool dragging_ = false;
};

}  // namespace hf
