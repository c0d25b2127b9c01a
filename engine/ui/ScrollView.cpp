/*
 * Scrolls by shifting the content's anchoredPosition.y. The offset is read back from the two
 * rectangles rather than stored, and dragging, the wheel and the normalized setter all go through
 * SetOffset, which clamps it and raises the event.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace hf {

float ScrollView::scrollRange() const {
    const Widget* c = content();
    return c ? std::max(c->Rect().h - Rect().h, 0.f) : 0.f;
}

float ScrollView::Offset() const {
    const Widget* c = content();
    return c ? Rect().y - c->Rect().y : 0.f;
}

float ScrollView::verticalNormalizedPosition() const {
    const float range = scrollRange();
    // With a range of 300, an offset of 75 gives 0.75. Content that fits has no range and reports
    // 1, its top.
    return range > 0.f ? std::clamp(1.f - Offset() / range, 0.f, 1.f) : 1.f;
}

void ScrollView::SetOffset(float offset) {
    Widget* c = content();
    if (!c) return;
    const float before = verticalNormalizedPosition();
    // Content 500 tall in a viewport of 200 has a range of 300: asking for 350 at an offset of 280
    // moves it by 20.
    const float move = std::clamp(offset, 0.f, scrollRange()) - Offset();
    if (move == 0.f) return;
    c->layout.anchoredPosition.y += move;  // y-up layout: up is positive
    const float after = verticalNormalizedPosition();
    if (after != before) onValueChanged.Raise(after);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    SetOffset((1.f - std::clamp(position, 0.f, 1.f)) * scrollRange());
}

void ScrollView::ScrollBy(float units) { SetOffset(Offset() + units); }

bool ScrollView::OnPointerDown(int pointer, glm::vec2) {
    if (dragging_ || !interactableState()) return false;
    dragging_ = true;
    dragPointer_ = pointer;
    return true;
}

void ScrollView::OnDrag(int pointer, glm::vec2, glm::vec2 delta) {
    // The content follows the finger: dragging up (negative y on the canvas) moves it up.
    if (dragging_ && pointer == dragPointer_ && interactableState()) ScrollBy(-delta.y);
}

void ScrollView::OnPointerUp(int pointer, glm::vec2) {
    if (pointer == dragPointer_) dragging_ = false;
}

}  // namespace hf
