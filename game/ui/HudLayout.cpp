/*
 * Matches the layout's places to the scene's widgets by id and sets each one's anchor, offset,
 * size and scale for the current screen. Find runs once, on the first Apply, and keeps one handle
 * for each place. Update compares the screen's size and density with those last applied and calls
 * Apply again when they differ. Apply also outlines text that has no sufficiently opaque backing.
 */
#include "game/ui/HudLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <unordered_map>

namespace {
// Whether a panel or button under the text, up to the placed part, already sets it off.
bool OnBacking(const hf::Text& text, const hf::Widget& part) {
    constexpr float kBacking = 0.3f;  // opacity from which a backing carries the text
    // The walk starts at the text's parent and ends after checking the placed part itself, so a
    // backing further up the HUD does not count.
    for (const hf::Transform* t = text.transform().parent(); t; t = t->parent()) {
        const hf::GameObject& o = t->gameObject();
        if (auto* p = o.GetComponent<hf::Panel>(); p && p->color.a >= kBacking) return true;
        if (auto* b = o.GetComponent<hf::Button>(); b && b->color.a >= kBacking) return true;
        if (&o == &part.gameObject()) break;
    }
    return false;
}
}  // namespace

HudLayout::Shape HudLayout::Current() { return {hf::Screen::width(), hf::Screen::height(), hf::Screen::dpi()}; }

float HudLayout::touchScale() const { return layout.TouchScale(hf::Screen::height(), hf::Screen::dpi()); }

void HudLayout::Start() { Apply(); }

void HudLayout::Update() {
    if (Current() != applied_) Apply();
}

void HudLayout::Find() {
    found_ = true;
    std::vector<hf::Widget*> all;
    gameObject().scene().FindObjectsOfType(all, true);
    std::unordered_map<std::string, hf::Widget*> byId;
    // When two widgets share an id, emplace keeps the first one found.
    for (auto* w : all)
        if (!w->id.empty()) byId.emplace(w->id, w);
    widgets_.clear();
    for (const HudPlace& place : layout.places) {
        const auto it = byId.find(place.id);
        if (it == byId.end()) hf::Log::Warning("HudLayout: no widget \"" + place.id + "\" to place");
        // A missing widget still takes a slot, because Apply uses the same index for `widgets_`
        // and `layout.places`.
        widgets_.emplace_back(it == byId.end() ? nullptr : it->second);
    }
}

void HudLayout::Apply() {
    if (!found_) Find();
    applied_ = Current();
    const float touch = touchScale();
    const glm::vec2 margin = layout.Margin(hf::Screen::aspect());
    std::vector<hf::Text*> texts;
    for (std::size_t i = 0; i < layout.places.size(); ++i) {
        hf::Widget* w = widgets_[i].Get();
        // The handle is empty for an id that was not found, and also once a widget has been
        // destroyed.
        if (!w) continue;
        const HudPlace& place = layout.places[i];
        const glm::vec2 a = place.anchor;
        // A button grows about its anchor, its offset kept: the room it takes is the content's.
        const float k = place.touch ? touch : 1.f;
        // In from the edges it is anchored to; about the middle, right and down.
        const auto along = [](float anchor, float inward, float fromMiddle) {
            // An offset of 30 with a margin of 20 gives 50 at anchor 0 and -50 at anchor 1. At a
            // middle anchor the margin is left out.
            if (anchor <= 0.f) return inward;
            if (anchor >= 1.f) return -inward;
            return fromMiddle;
        };
        w->layout.anchorMin = w->layout.anchorMax = a;
        w->layout.pivot = a;
        // The division by the scale cancels the widget's own growth: at k = 2 an offset of -50 is
        // stored as -25 and still lands 50 units in.
        w->layout.anchoredPosition = glm::vec2{along(a.x, margin.x + place.offset.x, place.offset.x),
                                               along(a.y, margin.y + place.offset.y, -place.offset.y)} / k;
        w->layout.sizeDelta = place.size;
        w->scale = k;
        texts.clear();
        w->gameObject().GetComponentsInChildren(texts, true);
        // Text that already has an outline keeps it, so running Apply again does not restyle it.
        for (auto* t : texts)
            if (t->outline.a <= 0.f && !OnBacking(*t, *w)) t->outline = layout.textOutline;
    }
}
