/*
 * Turns pointer positions into values and keeps them within the range. A press or drag becomes a
 * fraction of the width, then a value through SetNormalizedValue and SetValue, where Clamped
 * applies the limits and rounding before onValueChanged is raised.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hf {

float Slider::Clamped(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    // Rounded after clamping, then kept inside a range whose ends may not be whole.
    if (wholeNumbers) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
    return v;
}

void Slider::SetValue(float v) {
    const float next = Clamped(v);
    if (next == value()) return;
    value_ = next;
    onValueChanged.Raise(next);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clamped(v); }

void Slider::SetRange(float min, float max) {
    const float before = value();
    minValue = min;
    maxValue = max;
    // Stores the clamped value, so widening the range later does not bring back the old one.
    value_ = value();
    if (value_ != before) onValueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    return span == 0.f ? 0.f : std::clamp((value() - minValue) / span, 0.f, 1.f);
}

// Also works with reversed ends: from 10 to 0, a t of 0.25 gives 7.5.
void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f)); }

std::string Slider::DisplayText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value()));
    return text;
}

void Slider::SetFromPointer(glm::vec2 point) {
    const UiRect r = Rect();
    if (r.w > 0.f) SetNormalizedValue((point.x - r.x) / r.w);
}

bool Slider::OnPointerDown(int pointer, glm::vec2 point) {
    // While one pointer holds the handle, a press by another is refused.
    if (dragging_ || !interactableState()) return false;
    dragging_ = true;
    dragPointer_ = pointer;
    SetFromPointer(point);
    return true;
}

void Slider::OnDrag(int pointer, glm::vec2 point, glm::vec2) {
    if (dragging_ && pointer == dragPointer_ && interactableState()) SetFromPointer(point);
}

void Slider::OnPointerUp(int pointer, glm::vec2) {
    if (pointer == dragPointer_) dragging_ = false;
}

}  // namespace hf
