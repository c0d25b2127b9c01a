/*
 * Finds widgets by walking the scenes' canvases. AllWidgets lists them in drawing order, and the
 * other queries build on that list: HitTest reads it backwards to meet the topmost widget first,
 * while FindById and Describe include hidden ones. The list is rebuilt on each call, so nothing is
 * cached between them.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace hf {
namespace {
void Collect(GameObject& o, bool includeHidden, std::vector<Widget*>& out) {
    // An inactive object ends the walk here, leaving out its whole subtree.
    if (!includeHidden && !o.activeInHierarchy()) return;
    // A parent goes in before its children, so the children count as lying on top of it.
    if (auto* w = o.GetComponent<Widget>()) out.push_back(w);
    for (auto* child : o.transform().children()) Collect(child->gameObject(), includeHidden, out);
}
}  // namespace

std::vector<Widget*> UiSystem::AllWidgets(const SceneManager& scenes, bool includeHidden) {
    std::vector<Canvas*> canvases;
    for (auto* scene : scenes.Scenes()) scene->FindObjectsOfType(canvases, includeHidden);
    // Stable, so canvases with equal sortOrder keep the order they were found in.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<Widget*> out;
    for (auto* c : canvases) Collect(c->gameObject(), includeHidden, out);
    return out;
}

Widget* UiSystem::FindById(const SceneManager& scenes, std::string_view id) {
    Widget* hidden = nullptr;
    for (auto* w : AllWidgets(scenes, true)) {
        if (w->id != id) continue;
        if (w->visible()) return w;
        // Remembers the first hidden match, returned only if no visible widget has the id.
        if (!hidden) hidden = w;
    }
    return hidden;
}

Widget* UiSystem::HitTest(const SceneManager& scenes, glm::vec2 point) {
    auto widgets = AllWidgets(scenes, false);
    // Later widgets draw on top.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        Widget* w = *it;
        if (!w->visible() || !w->TakesPointer() || !w->Rect().Contains(point)) continue;
        if (const auto clip = w->clipRect(); clip && !clip->Contains(point)) continue;
        // A widget whose groups let raycasts through is passed over, and the search goes on
        // beneath it.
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
        out.push_back({w->id, w->Kind(), w->visible(), w->interactableState(), w->DisplayText()});
    }
    return out;
}

}  // namespace hf
