/*
 * Works out a widget's rectangle and what it inherits by walking up its parents on every call,
 * with nothing cached, so a changed layout, scale or group counts from the next query. Rect and
 * parentRect call each other up the tree until a canvas or the root ends the climb. Rectangles and
 * scales stop at the nearest Canvas, while visibility, groups and clipping are followed to the
 * root.
 */
#include "engine/ui/Widget.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WorldAnchor.h"

#include <algorithm>

namespace hf {

UiRect UiRect::Intersect(const UiRect& o) const {
    const float left = std::max(x, o.x), top = std::max(y, o.y);
    const float right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
    // Rectangles that merely share an edge count as not overlapping.
    if (right <= left || bottom <= top) return {left, top, 0.f, 0.f};
    return {left, top, right - left, bottom - top};
}

UiRect Widget::parentRect() const {
    for (const Transform* t = gameObject().transform().parent(); t; t = t->parent()) {
        // Tested before the Canvas, so a widget on the canvas object itself still serves as the
        // parent.
        if (auto* w = t->gameObject().GetComponent<Widget>()) return w->Rect();
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    const glm::vec2 size = Screen::canvasSize();
    return {0.f, 0.f, size.x, size.y};
}

float Widget::treeScale() const {
    float s = 1.f;
    for (const Transform* t = &gameObject().transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        // A negative scale counts as 0, so sizes never turn inside out.
        if (auto* w = o.GetComponent<Widget>()) s *= std::max(w->scale, 0.f);
        if (o.GetComponent<Canvas>()) break;
    }
    return s;
}

UiRect Widget::Rect() const {
    const UiRect parent = parentRect();
    // y-up anchors inside a y-down rectangle.
    const float left = parent.x + parent.w * layout.anchorMin.x;
    const float right = parent.x + parent.w * layout.anchorMax.x;
    const float bottom = parent.y + parent.h * (1.f - layout.anchorMin.y);
    const float top = parent.y + parent.h * (1.f - layout.anchorMax.y);
    const float s = treeScale();
    // Only sizeDelta and anchoredPosition take the scale; the span is used as the parent gives it.
    // In a 1280 by 720 parent, a default layout moved up by 100 has its pivot at (640, 260) and
    // its corner at (590, 245), 100 by 30 in size.
    const float w = (right - left) + layout.sizeDelta.x * s;
    const float h = (bottom - top) + layout.sizeDelta.y * s;
    const float pivotX = left + (right - left) * layout.pivot.x + layout.anchoredPosition.x * s;
    const float pivotY = bottom - (bottom - top) * layout.pivot.y - layout.anchoredPosition.y * s;
    return {pivotX - w * layout.pivot.x, pivotY - h * (1.f - layout.pivot.y), w, h};
}

Canvas* Widget::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Widget::visible() const {
    if (!isActiveAndEnabled()) return false;
    for (const Transform* t = &gameObject().transform(); t; t = t->parent())
        if (auto* anchor = t->gameObject().GetComponent<WorldAnchor>(); anchor && anchor->hidesWidget()) return false;
    return true;
}

GroupState Widget::groups() const {
    GroupState state;
    for (const Transform* t = &gameObject().transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        // A disabled group is skipped, but groups further up still count. Two alphas of 0.5 give
        // 0.25.
        if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) {
            state.alpha *= std::clamp(g->alpha, 0.f, 1.f);
            state.interactable = state.interactable && g->interactable;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        }
        if (auto* c = o.GetComponent<Canvas>()) {
            state.alpha *= std::clamp(c->alpha, 0.f, 1.f);
            state.blocksRaycasts = state.blocksRaycasts && c->blocksRaycasts;
        }
    }
    return state;
}

std::optional<UiRect> Widget::clipRect() const {
    std::optional<UiRect> clip;
    // Starts at the parent, so a viewport does not clip itself. Nested viewports intersect, and
    // disjoint ones leave a zero-size rectangle rather than none.
    for (const Transform* t = gameObject().transform().parent(); t; t = t->parent()) {
        auto* w = t->gameObject().GetComponent<Widget>();
        if (!w || !w->ClipsChildren()) continue;
        clip = clip ? clip->Intersect(w->Rect()) : w->Rect();
    }
    return clip;
}

void Widget::Stretch() {
    layout.anchorMin = {0.f, 0.f};
    layout.anchorMax = {1.f, 1.f};
    layout.pivot = {0.5f, 0.5f};
    layout.anchoredPosition = {0.f, 0.f};
    layout.sizeDelta = {0.f, 0.f};
}

void Widget::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    // With both anchors on one point the span is zero, so size is the full size and position leads
    // from the anchor to the widget's centre, y up.
    layout.anchorMin = layout.anchorMax = anchor;
    layout.pivot = {0.5f, 0.5f};
    layout.anchoredPosition = position;
    layout.sizeDelta = size;
}

}  // namespace hf
