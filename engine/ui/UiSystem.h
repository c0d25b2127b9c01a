#pragma once
// Queries over every live widget tree: lookup by id, hit testing and the `dump ui` listing.
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>
#include <vector>

namespace hf {

class SceneManager;

struct WidgetInfo {
    std::string id;
    std::string kind;
    bool visible;
    bool interactable;
    std::string text;
    // Where it shows, in window pixels; none while hidden.
    std::optional<UiRect> pixels;
};

class UiSystem {
public:
    // Widgets of every live scene, canvases in draw order (lowest sortOrder first).
    static std::vector<Widget*> AllWidgets(const SceneManager& scenes, bool includeHidden);
    // The same into `out`, whose storage a caller keeps from frame to frame.
    static void AllWidgets(const SceneManager& scenes, bool includeHidden, std::vector<Widget*>& out);
    static Widget* FindById(const SceneManager& scenes, std::string_view id);
    // The topmost visible widget under a canvas-unit point that takes the pointer, inside the
    // viewports above it and in no group that lets raycasts through.
    static Widget* HitTest(const SceneManager& scenes, glm::vec2 canvasPoint);
    static bool IsPointerOverWidget(const SceneManager& scenes, glm::vec2 canvasPoint);
    // A press-and-release at a point: clicks the widget found there, if it takes clicks.
    static bool ClickAt(const SceneManager& scenes, glm::vec2 canvasPoint);
    static std::vector<WidgetInfo> Describe(const SceneManager& scenes);
};

}  // namespace hf
