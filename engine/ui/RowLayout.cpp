#include "engine/ui/RowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <vector>

namespace hf {

void RowLayout::Arrange() {
    auto* row = gameObject().GetComponent<Widget>();
    if (!row) return;
    // Kept between calls, which never overlap, so a warm frame allocates nothing here.
    static std::vector<Widget*> shown;
    shown.clear();
    float width = 0.f;
    for (auto* child : transform().children()) {
        auto* w = child->gameObject().GetComponent<Widget>();
        if (!w || !child->gameObject().activeSelf()) continue;
        width += (shown.empty() ? 0.f : spacing) + w->layout.sizeDelta.x;
        shown.push_back(w);
    }
    // In the children's units, which the row's scale grows along with them.
    const float room = row->Rect().w / std::max(row->treeScale(), 1e-6f);
    float x = align == Align::Left ? 0.f : align == Align::Right ? room - width : (room - width) * 0.5f;
    for (auto* w : shown) {
        w->layout.anchorMin = w->layout.anchorMax = {0.f, 0.5f};
        w->layout.pivot = {0.f, 0.5f};
        w->layout.anchoredPosition = {x, 0.f};
        x += w->layout.sizeDelta.x + spacing;
    }
}

}  // namespace hf
