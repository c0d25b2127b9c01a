#pragma once
// A viewport that shows part of a taller content widget (one of its children) and scrolls it
// vertically by dragging or the mouse wheel. Content outside the viewport is neither drawn nor
// hit. The scroll moves the content's anchoredPosition.y; its layout is otherwise the caller's.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Widget.h"

namespace hf {

class ScrollView : public Widget {
public:
    Color color{0.f, 0.f, 0.f, 0.f};  // viewport background
    Color scrollbarColor{1.f, 1.f, 1.f, 0.5f};
    float scrollSensitivity = 40.f;  // canvas units per mouse wheel notch
    // Raised with the new verticalNormalizedPosition whenever the content moves.
    Event<float> onValueChanged;

    void SetContent(Widget* content) { content_.Reset(content); }
    Widget* content() const { return content_.Get(); }
    // How far the content reaches below the viewport when its top is at the viewport's top, units.
    float scrollRange() const;
    // 1 with the content's top at the viewport's top, 0 with its bottom at the viewport's bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Positive moves the content up, showing what lies further down; clamped to the range.
    void ScrollBy(float units);

    const char* Kind() const override { return "ScrollView"; }
    bool interactableState() const override { return groups().interactable; }
    bool TakesPointer() const override { return true; }
    bool ClipsChildren() const override { return true; }
    bool OnPointerDown(int pointer, glm::vec2 point) override;
    void OnDrag(int pointer, glm::vec2 point, glm::vec2 delta) override;
    void OnPointerUp(int pointer, glm::vec2 point) override;

private:
    void OnDisable() override { dragging_ = false; }
    // Units the content's top sits above the viewport's top.
    float Offset() const;
    void SetOffset(float offset);
    Handle<Widget> content_;
    int dragPointer_ = 0;
    bool dragging_ = false;
};

}  // namespace hf
