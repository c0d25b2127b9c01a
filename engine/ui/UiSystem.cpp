/*
 * Flattens the widget trees of every scene into one back-to-front list, which lookup, hit testing
 * and the listing then walk. Canvases are sorted first and each tree is taken parent before
 * children, so later entries lie on top. A click is a hit test followed by the found widget's own
 * Click.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace hf {
namespace {
// An inactive object ends the descent for its whole subtree unless includeHidden is set. Objects
// without a widget are still descended through.
void Collect(GameObject& o, bool includeHidden, std::vector<Widget*>& out) {
    if (!includeHidden && !o.activeInHierarchy()) return;
    if (auto* w = o.GetComponent<Widget>()) out.push_back(w);
    for (auto* child : o.transform().children()) Collect(child->gameObject(), includeHidden, out);
}
}  // namespace

void UiSystem::AllWidgets(const SceneManager& scenes, bool includeHidden, std::vector<Widget*>& out) {
    out.clear();
    // Kept between calls, which never overlap, so a warm frame allocates nothing here.
    static std::vector<Canvas*> canvases;
    canvases.clear();
    for (auto* scene : scenes.Scenes()) scene->FindObjectsOfType(canvases, includeHidden);
    // A stable insertion sort: a handful of canvases, and no buffer to allocate as std::stable_sort does.
    const auto before = [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; };
    // Each canvas is rotated in before the first one with a greater sortOrder, so equal orders
    // keep the order they were found in: 0, 5, 0 becomes 0, 0, 5 with the two zeros unswapped.
    for (auto it = canvases.begin(); it != canvases.end(); ++it)
        std::rotate(std::upper_bound(canvases.begin(), it, *it, before), it, it + 1);
    for (auto* c : canvases) Collect(c->gameObject(), includeHidden, out);
}

std::vector<Widget*> UiSystem::AllWidgets(const SceneManager& scenes, bool includeHidden) {
    std::vector<Widget*> out;
    AllWidgets(scenes, includeHidden, out);
    return out;
}

// A visible match wins over a hidden one found earlier; failing that, the first hidden match is
// returned, or null when the id is unknown.
Widget* UiSystem::FindById(const SceneManager& scenes, std::string_view id) {
    Widget* hidden = nullptr;
    for (auto* w : AllWidgets(scenes, true)) {
        if (w->id != id) continue;
        if (w->visible()) return w;
        if (!hidden) hidden = w;
    }
    return hidden;
}

Widget* UiSystem::HitTest(const SceneManager& scenes, glm::vec2 point) {
    // Asked every frame for the pointer; kept between calls, which never overlap.
    static std::vector<Widget*> widgets;
    AllWidgets(scenes, false, widgets);
    // Later widgets draw on top.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        Widget* w = *it;
        // The list leaves out inactive objects only, so disabled widgets and those a WorldAnchor
        // hides are dropped here.
        if (!w->visible() || !w->TakesPointer() || !w->Rect().Contains(point)) continue;
        if (const auto clip = w->clipRect(); clip && !clip->Contains(point)) continue;
        if (w->groups().blocksRaycasts) return w;
    }
    return nullptr;
}

bool UiSystem::IsPointerOverWidget(const SceneManager& scenes, glm::vec2 point) { return HitTest(scenes, point) != nullptr; }

bool UiSystem::ClickAt(const SceneManager& scenes, glm::vec2 point) {
    Widget* w = HitTest(scenes, point);
    return w && w->Click();
}

std::vector<WidgetInfo> UiSystem::Describe(const SceneManager& scenes) {
    std::vector<WidgetInfo> out;
    for (auto* w : AllWidgets(scenes, true)) {
        if (w->id.empty()) continue;
        const bool shown = w->visible();
        std::optional<UiRect> pixels;
        if (shown) {
            const UiRect r = w->Rect();
            // Both corners are converted and the size taken from their difference, so it comes out
            // in pixels too.
            const glm::vec2 a = Screen::CanvasToPixel({r.x, r.y}), b = Screen::CanvasToPixel({r.x + r.w, r.y + r.h});
            pixels = UiRect{a.x, a.y, b.x - a.x, b.y - a.y};
        }
        out.push_back({w->id, w->Kind(), shown, w->interactableState(), w->DisplayText(), pixels});
    }
    return out;
}

}  // namespace hf
