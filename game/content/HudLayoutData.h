#pragma once
// Where every part of the HUD sits, from content/hud_layout.json: each by an anchor on the window
// (a corner, an edge's middle or the centre), an offset in from it and a size, all in canvas
// units, inside margins the window's edges keep clear. Parts grow together on a small screen so
// a thumb still finds them.
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class ContentFile;

struct HudPlace {
    std::string id;           // the widget's id
    glm::vec2 anchor{0.5f};   // fractions of the window, y up, as the widgets' own layout reads them
    glm::vec2 offset{0.f};    // in from the anchored edges; from the centre: right and down
    glm::vec2 size{100.f};
    // A button the thumb must find: it grows on a small screen, about its anchor.
    bool touch = false;
    std::vector<std::string> over;  // parts it may cover: overlays, or parts never shown with it
};

struct HudLayoutData {
    static constexpr const char* FileName = "hud_layout.json";

    glm::vec2 safeMargin{16.f};
    // Added left and right on a window wider than `notchAspect` (a phone's, whose cut-out and
    // rounded corners take the sides).
    float notchMargin = 0.f;
    float notchAspect = 2.f;
    // A window shorter than this many inches grows the HUD, up to `maxTouchScale`.
    float touchHeightInches = 3.f;
    float maxTouchScale = 1.f;
    hf::Color textOutline{0.f, 0.f, 0.f, 0.f};
    std::vector<HudPlace> places;
    // Parts that place themselves (marks over things in the world, the lessons' fingers): the
    // layout leaves them be.
    std::vector<std::string> free;

    // How much the HUD grows on a window of that many pixels on a display of that density.
    float TouchScale(int heightPixels, float dpi) const;
    // Margins kept clear on that window, in canvas units.
    glm::vec2 Margin(float aspect) const;
    const HudPlace* Find(const std::string& id) const;
    bool IsFree(const std::string& id) const;
    // Whether the two may share some of the window: one names the other as a part it may cover.
    bool MayOverlap(const std::string& a, const std::string& b) const;

    static HudLayoutData FromContent(const ContentFile& file);
};
