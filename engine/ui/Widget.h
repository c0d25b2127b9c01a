#pragma once
// Retained widgets are components on scene objects, laid out in a canvas of units that the
// renderer scales to the window (see Screen). Visibility is the object's activity, and a
// WorldAnchor's say for the subtree it sits on.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace hf {

class Canvas;

// A rectangle anchored in its parent widget's rectangle (or the canvas), as fractions 0..1.
struct RectLayout {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.f};  // units, from the anchor point to the pivot
    glm::vec2 sizeDelta{100.f, 30.f};  // units added to the anchored span
};

struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left origin, canvas units
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    // Empty (zero size) when they do not overlap.
    UiRect Intersect(const UiRect& o) const;
    glm::vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

// What the canvases and CanvasGroups from a widget up to the root allow it.
struct GroupState {
    float alpha = 1.f;  // product of every group's alpha
    bool interactable = true;
    bool blocksRaycasts = true;
};

class Widget : public Component {
public:
    // The name `click ID` and `dump ui` use: "Component.field" for a widget a component keeps in a
    // field, else the name its builder gives it.
    std::string id;
    RectLayout layout;
    // Grows the widget and everything under it about its pivot: sizes, offsets and text alike.
    float scale = 1.f;
    // This widget's scale times that of every widget above it.
    float treeScale() const;
    // Anchors and positions are in y-up fractions like the platform's layout; Rect() flips to y-down.
    UiRect Rect() const;
    // The rectangle the layout is anchored in: the parent widget's, else the whole canvas.
    UiRect parentRect() const;
    Canvas* canvas() const;
    // Active and enabled, and not hidden by a WorldAnchor on it or above it.
    bool visible() const;
    GroupState groups() const;
    // Where the viewports above it (scroll views) let it show and take the pointer; none when
    // nothing clips it.
    std::optional<UiRect> clipRect() const;
    virtual const char* Kind() const = 0;
    virtual std::string DisplayText() const { return {}; }
    virtual bool interactableState() const { return false; }
    // Fills the whole parent rectangle.
    void Stretch();
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

    // A click from code, a tap, or the simulator's `click ID`. False when the widget does not take
    // clicks or is hidden or not interactable, as a real click would find it.
    virtual bool Click() { return false; }
    // Whether hit tests stop at it.
    virtual bool TakesPointer() const { return false; }
    // Children show and take the pointer only inside its rectangle.
    virtual bool ClipsChildren() const { return false; }

    // Pointer hooks, called by the PointerDispatcher with canvas points. `pointer` is the finger id,
    // or PointerDispatcher::kMouse. Returning true from OnPointerDown captures the pointer: the
    // widget then gets every OnDrag and the OnPointerUp of it, wherever it goes.
    virtual bool OnPointerDown(int, glm::vec2) { return false; }
    virtual void OnDrag(int, glm::vec2, glm::vec2) {}  // pointer, point, movement since the last call
    virtual void OnPointerUp(int, glm::vec2) {}
};

}  // namespace hf
