#pragma once
// Retained widgets are components on scene objects, laid out in a reference canvas of
// 1280 x 720 units that the renderer scales to the window. Visibility is the object's activity.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>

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
};

class Widget : public Component {
public:
    // The name `click ID` and `dump ui` use: "Component.field" where the design names the field.
    std::string id;
    RectLayout layout;
    // Anchors and positions are in y-up fractions like the platform's layout; Rect() flips to y-down.
    UiRect Rect() const;
    Canvas* canvas() const;
    bool visible() const { return isActiveAndEnabled(); }
    virtual const char* Kind() const = 0;
    virtual std::string DisplayText() const { return {}; }
    virtual bool interactableState() const { return false; }
    // Fills the whole parent rectangle.
    void Stretch();
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
};

}  // namespace hf
