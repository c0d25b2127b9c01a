/*
 * Reads the HUD layout from its content file and answers the questions asked of it afterwards:
 * growth on small screens, margins, lookup by id and permitted overlap. Loading stops at the first
 * fault. References between parts are checked once the whole list is known, so a part may name one
 * that comes later in the file.
 */
#include "game/content/HudLayoutData.h"

#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace {
// The nine anchors, y up.
constexpr std::array<std::pair<const char*, glm::vec2>, 9> kAnchors{{
    {"topLeft", {0.f, 1.f}},
    {"top", {0.5f, 1.f}},
    {"topRight", {1.f, 1.f}},
    {"left", {0.f, 0.5f}},
    {"centre", {0.5f, 0.5f}},
    {"right", {1.f, 0.5f}},
    {"bottomLeft", {0.f, 0.f}},
    {"bottom", {0.5f, 0.f}},
    {"bottomRight", {1.f, 0.f}},
}};

// Fail does not return, so an unknown name ends here with the list of accepted ones.
glm::vec2 AnchorOf(const ContentNode& place) {
    const std::string name = place.Text("anchor");
    for (const auto& [known, at] : kAnchors)
        if (name == known) return at;
    std::string all;
    for (const auto& [known, at] : kAnchors) all += std::string(all.empty() ? "" : ", ") + known;
    place.Fail("anchor", "must be one of " + all + " (got \"" + name + "\")");
}

// Takes exactly two items, x then y, both held to the same bounds.
glm::vec2 Pair(const ContentNode& list, float min, float max) {
    const auto items = list.Items(2, 2);
    return {static_cast<float>(items[0].AsNumber(min, max)), static_cast<float>(items[1].AsNumber(min, max))};
}
}  // namespace

float HudLayoutData::TouchScale(int heightPixels, float dpi) const {
    const float inches = static_cast<float>(heightPixels) / std::max(dpi, 1.f);
    return std::clamp(touchHeightInches / std::max(inches, 0.01f), 1.f, maxTouchScale);
}

// The notch margin widens only the sides, and an aspect exactly equal to notchAspect does not get
// it.
glm::vec2 HudLayoutData::Margin(float aspect) const {
    return {safeMargin.x + (aspect > notchAspect ? notchMargin : 0.f), safeMargin.y};
}

// The pointer leads into `places`, so it is good only while that vector is unchanged. Null when no
// part has the id.
const HudPlace* HudLayoutData::Find(const std::string& id) const {
    for (const auto& p : places)
        if (p.id == id) return &p;
    return nullptr;
}

bool HudLayoutData::IsFree(const std::string& id) const { return std::find(free.begin(), free.end(), id) != free.end(); }

// One side naming the other is enough, so the order of the arguments does not matter. An id that
// is not placed contributes no names of its own.
bool HudLayoutData::MayOverlap(const std::string& a, const std::string& b) const {
    const auto names = [](const HudPlace* p, const std::string& other) {
        return p && std::find(p->over.begin(), p->over.end(), other) != p->over.end();
    };
    return names(Find(a), b) || names(Find(b), a);
}

HudLayoutData HudLayoutData::FromContent(const ContentFile& f) {
    HudLayoutData d;
    // Room for a margin, never half the window.
    d.safeMargin = Pair(ContentNode(f, "safeMargin"), 0.f, 200.f);
    d.notchMargin = static_cast<float>(f.Number("notch.margin", 0.0, 200.0));
    d.notchAspect = static_cast<float>(f.Number("notch.aspect", 1.0, 4.0));
    d.touchHeightInches = static_cast<float>(f.Number("touch.heightInches", 0.5, 20.0));
    // Beyond half again as large the HUD no longer fits a short window.
    d.maxTouchScale = static_cast<float>(f.Number("touch.maxScale", 1.0, 1.5));
    d.textOutline = ContentNode(f, "text").Color("outline");
    std::set<std::string> seen;
    // Kept in step with d.places, one node per place at the same index, so the check at the end
    // can report the entry that holds a bad name.
    const std::vector<ContentNode> nodes = ContentNode(f, "places").Items(1);
    for (const ContentNode& p : nodes) {
        HudPlace place;
        place.id = p.Text("id");
        if (!seen.insert(place.id).second) p.Fail("id", "places \"" + place.id + "\" a second time");
        place.anchor = AnchorOf(p);
        if (p.Has("offset")) place.offset = Pair(p.List("offset"), -2000.f, 2000.f);
        place.size = Pair(p.List("size"), 1.f, 2000.f);
        if (p.Has("touch")) place.touch = p.Bool("touch");
        // The field may be left out, but when present it must name at least one part.
        if (p.Has("over"))
            for (const ContentNode& name : p.List("over").Items(1)) place.over.push_back(name.AsText());
        d.places.push_back(std::move(place));
    }
    if (f.Has("free"))
        for (const ContentNode& id : ContentNode(f, "free").Items()) {
            d.free.push_back(id.AsText());
            if (seen.count(d.free.back())) id.Fail("", "\"" + d.free.back() + "\" is placed, so it cannot also place itself");
        }
    // Runs after the loop because `seen` is complete only then. A name that appears only in `free`
    // fails here too.
    for (std::size_t i = 0; i < d.places.size(); ++i)
        for (const std::string& name : d.places[i].over)
            if (!seen.count(name)) nodes[i].Fail("over", "names \"" + name + "\", which the layout does not place");
    return d;
}
