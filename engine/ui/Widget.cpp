#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"

namespace hf {

UiRect Widget::Rect() const {
    UiRect parent{0.f, 0.f, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    for (const Transform* t = gameObject().transform().parent(); t; t = t->parent()) {
        if (auto* w = t->gameObject().GetComponent<Widget>()) {
            parent = w->Rect();
            break;
        }
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    // y-up anchors inside a y-down rectangle.
    const float left = parent.x + parent.w * layout.anchorMin.x;
    const float right = parent.x + parent.w * layout.anchorMax.x;
    const float bottom = parent.y + parent.h * (1.f - layout.anchorMin.y);
    const float top = parent.y + parent.h * (1.f - layout.anchorMax.y);
    const float w = (right - left) + layout.sizeDelta.x;
    const float h = (bottom - top) + layout.sizeDelta.y;
    const float pivotX = left + (right - left) * layout.pivot.x + layout.anchoredPosition.x;
    const float pivotY = bottom - (bottom - top) * layout.pivot.y - layout.anchoredPosition.y;
    return {pivotX - w * layout.pivot.x, pivotY - h * (1.f - layout.pivot.y), w, h};
}

Canvas* Widget::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void Widget::Stretch() {
    layout.anchorMin = {0.f, 0.f};
    layout.anchorMax = {1.f, 1.f};
    layout.pivot = {0.5f, 0.5f};
    layout.anchoredPosition = {0.f, 0.f};
    layout.sizeDelta = {0.f, 0.f};
}

void Widget::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    layout.anchorMin = layout.anchorMax = anchor;
    layout.pivot = {0.5f, 0.5f};
    layout.anchoredPosition = position;
    layout.sizeDelta = size;
}

}  // namespace hf
