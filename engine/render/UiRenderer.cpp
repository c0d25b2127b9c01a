/*
 * Walks the widgets of the live scenes and turns the visible ones into shapes and text in an ImGui
 * draw list. Draw() finds the hovered widget and the mouse state, packs them with the fonts into a
 * Frame, and hands each widget with its group alpha to DrawWidget(), which picks a drawing
 * function by type. Those functions get pixel rectangles from ToPixels() and fold the alpha into
 * their colours through ToU32(). Scroll views wait on a stack until their subtree is drawn, so
 * their bars land on top. LoadFonts() fills the font table beforehand; with an empty table, text
 * falls back to ImGui's current font.
 */
#include "engine/render/UiRenderer.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include <imgui.h>

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hf {
namespace {
// Debian's fonts-dejavu-core; ImGui's built-in font stands in where it is missing.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Radii, padding and bar width are in canvas units and must be multiplied by the frame's scale
// before they reach the draw list, which works in pixels.
constexpr float kButtonRounding = 8.f;  // canvas units
constexpr float kSlicedRounding = 10.f;
constexpr float kFieldPadding = 10.f;
constexpr float kScrollbarWidth = 6.f;
constexpr int kCircleSegments = 40;
// A multiple of 8, so the rectangle's corners are vertices of the vignette's outer ring.
constexpr int kVignetteSegments = 64;
// Counts rings of vertices, the clear inner one included, so six rings make five bands of
// triangles.
constexpr int kVignetteRings = 6;
constexpr int kGlowRings = 5;
const Color kDisabledGrey{0.5f, 0.5f, 0.5f, 1.f};

// The widget's alpha scales only the colour's own alpha. Channels are clamped and then rounded by
// adding a half: 0.5 gives 127.5 + 0.5 = 128, and values above 1 stay at 255 instead of spilling
// into the next channel.
ImU32 ToU32(const Color& c, float alpha) {
    const auto byte = [](float v) { return static_cast<ImU32>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha));
}

// Keeps the alpha of `a` and ignores that of `b`, so greying or highlighting never changes how
// see-through a widget is. A channel of 1 greyed by 0.65 towards 0.5 becomes 0.675.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

// How a widget that cannot be used now looks.
Color Greyed(const Color& c, bool usable) { return usable ? c : Mix(c, kDisabledGrey, 0.65f); }

// Pixels with y growing downwards, so min is the top left corner and max the bottom right.
struct PixelRect {
    ImVec2 min, max;
    float w() const { return max.x - min.x; }
    float h() const { return max.y - min.y; }
    ImVec2 centre() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
};

PixelRect ToPixels(const UiRect& r) {
    const glm::vec2 a = Screen::CanvasToPixel({r.x, r.y});
    const glm::vec2 b = Screen::CanvasToPixel({r.x + r.w, r.y + r.h});
    return {{a.x, a.y}, {b.x, b.y}};
}

// Clockwise from 12 o'clock, in screen terms.
float StartAngle(FillOrigin origin) {
    // Top, like any origin not listed, starts at 0, which is straight up.
    switch (origin) {
        case FillOrigin::Right: return glm::half_pi<float>();
        case FillOrigin::Bottom: return glm::pi<float>();
        case FillOrigin::Left: return glm::three_over_two_pi<float>();
        default: return 0.f;
    }
}

// The filled part of a Radial360 image: a sector swept from the origin's edge, cut to the
// rectangle, drawn as a fan of triangles from the centre.
void RadialFill(ImDrawList& list, const PixelRect& r, float amount, ImU32 color, float start, bool clockwise) {
    const ImVec2 c = r.centre();
    const float hx = r.w() * 0.5f, hy = r.h() * 0.5f;
    const float turn = glm::two_pi<float>();
    // The point on the rectangle's border that a ray from the centre hits after sweeping this far.
    // Angles count from straight up with y pointing down, hence sin for x and -cos for y. The
    // nearer of the two edge distances wins; a ray parallel to an edge gets 1e30 instead of a
    // division by zero. With hx 50 and hy 20, a ray to the right has t = 50.
    const auto edgePoint = [&](float swept) {
        const float angle = clockwise ? start + swept : start - swept;
        const float dx = std::sin(angle), dy = -std::cos(angle);
        const float t = std::min(std::abs(dx) > 1e-6f ? hx / std::abs(dx) : 1e30f,
                                 std::abs(dy) > 1e-6f ? hy / std::abs(dy) : 1e30f);
        return ImVec2{c.x + dx * t, c.y + dy * t};
    };
    const float end = turn * std::clamp(amount, 0.f, 1.f);
    // Angle from straight up to the top right corner, 45 degrees for a square; the other three
    // corners follow by symmetry.
    const float corner = std::atan2(hx, hy);
    // The rectangle's corners the sweep passes, as angles swept from the start.
    std::array<float, 4> corners{};
    std::size_t cornerCount = 0;
    for (float a : {corner, glm::pi<float>() - corner, glm::pi<float>() + corner, turn - corner}) {
        // Two full turns are added because fmod keeps the sign of its input. From a Left origin
        // (270 degrees) clockwise, the top right corner at 45 gives 45 - 270 + 720 = 495, which
        // wraps to 135.
        const float swept = std::fmod((clockwise ? a - start : start - a) + 2.f * turn, turn);
        // A corner at the very start or beyond the end is left out, since the rim already has
        // points for both ends of the sweep.
        if (swept > 0.f && swept < end) corners[cornerCount++] = swept;
    }
    // The corners are listed clockwise from the top, but the sweep may begin elsewhere or run the
    // other way, so they are sorted into the order it meets them. An insertion sort is enough for
    // four.
    for (std::size_t i = 1; i < cornerCount; ++i)
        for (std::size_t j = i; j > 0 && corners[j - 1] > corners[j]; --j) std::swap(corners[j - 1], corners[j]);
    std::array<ImVec2, 6> rim{};  // the start, up to four corners, the end
    std::size_t rimCount = 0;
    rim[rimCount++] = edgePoint(0.f);
    for (std::size_t i = 0; i < cornerCount; ++i) rim[rimCount++] = edgePoint(corners[i]);
    rim[rimCount++] = edgePoint(end);
    // Anti-aliased fringes would show as seams between the fan's triangles.
    const ImDrawListFlags flags = list.Flags;
    list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    // Neighbouring rim points lie on the same edge because each corner passed is a point of its
    // own, so the fan follows the rectangle exactly. A quarter of a square from the top gives top
    // middle, corner and right middle: two triangles.
    for (std::size_t i = 0; i + 1 < rimCount; ++i) list.AddTriangleFilled(c, rim[i], rim[i + 1], color);
    // The list is shared with the widgets drawn after this one, so its flags must be put back.
    list.Flags = flags;
}

// Rings from a clear ellipse about the centre out to the rectangle's edge, their opacity rising
// with the square of the way out, so the glow has no visible inner rim.
void Vignette(ImDrawList& list, const PixelRect& r, const Color& color, float alpha, float clear) {
    const ImVec2 c = r.centre();
    const float hx = r.w() * 0.5f, hy = r.h() * 0.5f;
    const float inner = std::clamp(clear, 0.f, 1.f);
    // Hand-written vertices need a texture coordinate; the atlas's white pixel leaves their colour
    // unchanged.
    const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
    // The counts must match the writes below exactly: 64 * 5 * 6 = 1920 indices and 64 * 6 = 384
    // vertices.
    list.PrimReserve(kVignetteSegments * (kVignetteRings - 1) * 6, kVignetteSegments * kVignetteRings);
    // Read after PrimReserve, which may restart the numbering for a new vertex offset, and before
    // PrimWriteVtx, which advances it.
    const auto first = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    for (int s = 0; s < kVignetteSegments; ++s) {
        const float angle = glm::two_pi<float>() * static_cast<float>(s) / kVignetteSegments;
        const float dx = std::cos(angle), dy = std::sin(angle);
        // The same direction meets the rectangle where the larger of its components reaches the edge.
        const float toEdge = 1.f / std::max(std::abs(dx), std::abs(dy));
        for (int ring = 0; ring < kVignetteRings; ++ring) {
            const float t = static_cast<float>(ring) / (kVignetteRings - 1);
            // Measured in half widths and half heights. Towards a corner toEdge is about 1.414,
            // and 0.707 * 1.414 = 1 lands on the corner itself; ring 0 sits on the clear ellipse.
            const float reach = inner + (toEdge - inner) * t;
            // Ring 3 has t = 0.6 and so 0.36 of the full opacity. Vertices go in segment by
            // segment, ring by ring, the order the index formula below relies on.
            list.PrimWriteVtx({c.x + dx * hx * reach, c.y + dy * hy * reach}, uv, ToU32(color, alpha * t * t));
        }
    }
    for (int s = 0; s < kVignetteSegments; ++s) {
        // Wraps, so the last segment joins the first and closes the ring.
        const int next = (s + 1) % kVignetteSegments;
        for (int ring = 0; ring + 1 < kVignetteRings; ++ring) {
            const auto at = [&](int segment, int k) { return static_cast<ImDrawIdx>(first + segment * kVignetteRings + k); };
            // Two triangles cover the cell between two neighbouring segments and two neighbouring
            // rings.
            list.PrimWriteIdx(at(s, ring));
            list.PrimWriteIdx(at(next, ring));
            list.PrimWriteIdx(at(next, ring + 1));
            list.PrimWriteIdx(at(s, ring));
            list.PrimWriteIdx(at(next, ring + 1));
            list.PrimWriteIdx(at(s, ring + 1));
        }
    }
}

// Stacked discs, each a share of the colour, so the spot is brightest in the middle.
void Glow(ImDrawList& list, const PixelRect& r, const Color& color, float alpha) {
    const ImVec2 c = r.centre();
    const float radius = std::min(r.w(), r.h()) * 0.5f;
    for (int ring = 0; ring < kGlowRings; ++ring) {
        // Radii shrink from the full one to a fifth of it, so the outermost band is covered by one
        // disc and the middle by all five.
        const float reach = 1.f - static_cast<float>(ring) / kGlowRings;
        list.AddCircleFilled(c, radius * reach, ToU32(color, alpha / kGlowRings), kCircleSegments);
    }
}

// The looks are tried in a fixed order: glow, vignette, arrow or rotation, then fill. The first
// that applies returns, so a rotated image ignores its rounding and fill amount.
void DrawImage(ImDrawList& list, const Image& image, float alpha) {
    const PixelRect r = ToPixels(image.Rect());
    if (image.glow) {
        Glow(list, r, image.color, alpha);
        return;
    }
    if (image.vignette) {
        Vignette(list, r, image.color, alpha, image.vignetteClear);
        return;
    }
    const ImU32 color = ToU32(image.color, alpha);
    if (image.arrow || image.rotation != 0.f) {
        const float a = glm::radians(image.rotation);
        // u and v are the image's own x and y axes after turning. As y points down, a positive
        // rotation turns clockwise on screen.
        const ImVec2 c = r.centre(), u{std::cos(a), std::sin(a)}, v{-u.y, u.x};
        const auto at = [&](float x, float y) {  // in halves of the width and height along u and v
            return ImVec2{c.x + u.x * x * r.w() * 0.5f + v.x * y * r.h() * 0.5f, c.y + u.y * x * r.w() * 0.5f + v.y * y * r.h() * 0.5f};
        };
        // The tip is at the end of u, so an arrow without rotation points right.
        if (image.arrow) list.AddTriangleFilled(at(1.f, 0.f), at(-1.f, 1.f), at(-1.f, -1.f), color);
        else list.AddQuadFilled(at(-1.f, -1.f), at(1.f, -1.f), at(1.f, 1.f), at(-1.f, 1.f), color);
        return;
    }
    const float rounding = image.sliced ? kSlicedRounding * Screen::canvasScale() : 0.f;
    const float amount = std::clamp(image.fillAmount, 0.f, 1.f);
    // Only images with a fill method vanish at zero; a plain image pays no heed to fillAmount.
    if (image.fillMethod != FillMethod::None && amount <= 0.f) return;
    switch (image.fillMethod) {
        case FillMethod::None: list.AddRectFilled(r.min, r.max, color, rounding); break;
        case FillMethod::Horizontal:
            // The full shape is drawn and clipped, not drawn narrower, so its rounded corners keep
            // their form as it fills. At 0.25 a 200 pixel bar shows its first 50 pixels, or its
            // last 50 from the Right origin. Passing true intersects with the clip already set, so
            // a scroll view's limits still hold.
            if (image.fillOrigin == FillOrigin::Right) list.PushClipRect({r.max.x - r.w() * amount, r.min.y}, r.max, true);
            else list.PushClipRect(r.min, {r.min.x + r.w() * amount, r.max.y}, true);
            list.AddRectFilled(r.min, r.max, color, rounding);
            list.PopClipRect();
            break;
        case FillMethod::Vertical:
            // Any origin other than Top fills upwards from the bottom.
            if (image.fillOrigin == FillOrigin::Top) list.PushClipRect(r.min, {r.max.x, r.min.y + r.h() * amount}, true);
            else list.PushClipRect({r.min.x, r.max.y - r.h() * amount}, r.max, true);
            list.AddRectFilled(r.min, r.max, color, rounding);
            list.PopClipRect();
            break;
        case FillMethod::Radial360:
            // A full image takes the plain rectangle, which can be rounded; the fan always has
            // square corners.
            if (amount >= 1.f) list.AddRectFilled(r.min, r.max, color, rounding);
            else RadialFill(list, r, amount, color, StartAngle(image.fillOrigin), image.fillClockwise);
            break;
    }
}

// `pixels` is the size on screen and may differ from the size `font` was baked at; DrawText()
// scales between them.
struct TextStyle {
    const ImFont* font;
    float pixels;
    ImU32 color;
    TextAlign align;
    ImU32 outline = 0;  // none when fully transparent
};

// Text between "<s>" and "</s>" is struck through: the tags leave the text, and each byte
// remembers whether it stood between them.
struct StruckText {
    std::string text;
    // One entry per byte of `text`, so a byte's offset in the text is its index here.
    std::vector<bool> struck;
};

// Into `out`, whose storage is kept from call to call.
void ParseStrike(std::string_view marked, StruckText& out) {
    // "a<s>bc</s>" becomes "abc" with the last two bytes struck. Tags do not nest, a stray closing
    // tag is dropped, and an opening tag without its end strikes everything after it.
    constexpr std::string_view open = "<s>", close = "</s>";
    out.text.clear();
    out.struck.clear();
    bool inside = false;
    for (std::size_t i = 0; i < marked.size();) {
        // Near the end substr returns a shorter view, which cannot equal the tag, so a cut-off tag
        // stays as ordinary text.
        if (marked.substr(i, open.size()) == open) {
            inside = true;
            i += open.size();
        } else if (marked.substr(i, close.size()) == close) {
            inside = false;
            i += close.size();
        } else {
            out.text += marked[i++];
            out.struck.push_back(inside);
        }
    }
}

// Word-wrapped to the rectangle's width, centred vertically, each line aligned on its own.
void DrawText(ImDrawList& list, const PixelRect& r, std::string_view marked, const TextStyle& style) {
    // Two passes: the text is first cut into lines, since their number sets where the block
    // starts, and then each line is measured, placed and drawn.
    if (marked.empty() || style.pixels <= 0.f) return;
    // Kept between calls, which never overlap, so a warm frame allocates nothing here.
    static StruckText parsed;
    ParseStrike(marked, parsed);
    const std::string_view text = parsed.text;
    if (text.empty()) return;
    const float scale = style.pixels / style.font->FontSize;
    const float wrap = std::max(r.w(), 1.f);
    // Points into parsed.text, so a line is valid only until the next ParseStrike().
    struct Line {
        const char *begin, *end;
    };
    // Kept between calls, which never overlap, so a warm frame allocates nothing here.
    static std::vector<Line> lines;
    lines.clear();
    std::size_t start = 0;
    while (true) {
        // Without a further newline find returns npos, which min turns into the end of the text.
        const std::size_t newline = std::min(text.find('\n', start), text.size());
        const char* p = text.data() + start;
        const char* const paragraphEnd = text.data() + newline;
        // An empty paragraph still takes a line, so blank lines and a trailing newline keep their
        // height.
        if (p == paragraphEnd) lines.push_back({p, p});
        while (p < paragraphEnd) {
            const char* cut = style.font->CalcWordWrapPositionA(scale, p, paragraphEnd, wrap);
            if (cut == p) ++cut;  // a word wider than the box still moves on
            lines.push_back({p, cut});
            // Blanks at a break go to neither line; otherwise they would indent the next one.
            p = cut;
            while (p < paragraphEnd && (*p == ' ' || *p == '\t')) ++p;
        }
        if (newline == text.size()) break;
        start = newline + 1;
    }
    // Three lines of 20 pixels in a box from 0 to 100 start at 50 - 30 = 20. A block taller than
    // the box sticks out equally above and below.
    float y = (r.min.y + r.max.y) * 0.5f - style.pixels * static_cast<float>(lines.size()) * 0.5f;
    for (const Line& line : lines) {
        const float width = style.font->CalcTextSizeA(style.pixels, 1e30f, 0.f, line.begin, line.end).x;
        float x = r.min.x;
        if (style.align == TextAlign::Center) x = (r.min.x + r.max.x - width) * 0.5f;
        else if (style.align == TextAlign::Right) x = r.max.x - width;
        if (style.outline & IM_COL32_A_MASK) {
            // The outline is eight copies of the line shifted by d, drawn first so the text covers
            // their middle. At 28 pixels d is 1.96 rounded to 2; small text still gets 1.
            const float d = std::max(1.f, std::round(style.pixels * 0.07f));
            for (const ImVec2 o : {ImVec2{-d, 0.f}, ImVec2{d, 0.f}, ImVec2{0.f, -d}, ImVec2{0.f, d}, ImVec2{-d, -d}, ImVec2{d, -d},
                                   ImVec2{-d, d}, ImVec2{d, d}})
                list.AddText(style.font, style.pixels, {std::round(x) + o.x, std::round(y) + o.y}, style.outline, line.begin,
                             line.end);
        }
        list.AddText(style.font, style.pixels, {std::round(x), std::round(y)}, style.color, line.begin, line.end);
        // Where a byte begins on screen: the line's left edge plus the width of the text before
        // it.
        const auto at = [&](const char* p) {
            return x + style.font->CalcTextSizeA(style.pixels, 1e30f, 0.f, line.begin, p).x;
        };
        const float strikeY = std::round(y + style.pixels * 0.55f);
        // Joins neighbouring struck bytes into one stroke. This runs per line, so a struck passage
        // that wraps gets a stroke on each line it touches.
        for (const char* p = line.begin; p < line.end;) {
            if (!parsed.struck[static_cast<std::size_t>(p - text.data())]) {
                ++p;
                continue;
            }
            const char* run = p;
            while (p < line.end && parsed.struck[static_cast<std::size_t>(p - text.data())]) ++p;
            list.AddLine({at(run), strikeY}, {at(p), strikeY}, style.color, std::max(1.f, style.pixels * 0.08f));
        }
        y += style.pixels;
    }
}

// What every widget's drawing needs from the frame.
struct Frame {
    ImDrawList& list;
    float scale;  // pixels per canvas unit
    // Null when the cursor is locked or over no widget; then no widget matches it.
    const Widget* hovered;
    bool pressed;
    std::span<ImFont* const> fonts;

    // Takes the first baked size not below the wanted one, which relies on `fonts` being in
    // ascending order. 30 pixels uses the 44 font shrunk; 90 exceeds them all and stretches the 72
    // one.
    const ImFont* FontFor(float pixels) const {
        for (ImFont* f : fonts)
            if (f && f->FontSize >= pixels) return f;
        return fonts.back() ? fonts.back() : ImGui::GetFont();
    }
};

void DrawButton(const Frame& f, const Button& button, float alpha) {
    Color fill = button.color;
    Color label{1.f, 1.f, 1.f, 1.f};
    // Checked before hovering, so a disabled button never lights up under the pointer.
    if (!button.interactableState()) {
        fill = Greyed(fill, false);
        label.a = 0.55f;
    } else if (f.hovered == &button) {
        fill = f.pressed ? Mix(fill, {0.f, 0.f, 0.f, 1.f}, 0.2f) : Mix(fill, {1.f, 1.f, 1.f, 1.f}, 0.18f);
    }
    const PixelRect r = ToPixels(button.Rect());
    f.list.AddRectFilled(r.min, r.max, ToU32(fill, alpha), kButtonRounding * f.scale);
    const float px = button.fontSize * f.scale;
    DrawText(f.list, r, button.label, {f.FontFor(px), px, ToU32(label, alpha), TextAlign::Center});
}

// A track across the middle, filled up to the round handle.
void DrawSlider(const Frame& f, const Slider& slider, float alpha) {
    const bool usable = slider.interactableState();
    const PixelRect r = ToPixels(slider.Rect());
    const float radius = r.h() * 0.5f;
    const float trackHalf = r.h() * 0.18f;
    const float midY = (r.min.y + r.max.y) * 0.5f;
    // The handle's centre travels the full width, so at either end half of the handle reaches past
    // the rectangle.
    const float handleX = r.min.x + r.w() * slider.normalizedValue();
    f.list.AddRectFilled({r.min.x, midY - trackHalf}, {r.max.x, midY + trackHalf}, ToU32(slider.trackColor, alpha),
                         trackHalf);
    // The fill keeps its colour when the slider is locked: read-only sliders serve as bars.
    if (handleX > r.min.x)
        f.list.AddRectFilled({r.min.x, midY - trackHalf}, {handleX, midY + trackHalf}, ToU32(slider.fillColor, alpha),
                             trackHalf);
    f.list.AddCircleFilled({handleX, midY}, radius, ToU32(Greyed(slider.handleColor, usable), alpha), kCircleSegments);
}

// A square box on the left, ticked when on, and the label after it.
void DrawToggle(const Frame& f, const Toggle& toggle, float alpha) {
    const bool usable = toggle.interactableState();
    const PixelRect r = ToPixels(toggle.Rect());
    const float side = r.h();
    const ImVec2 boxMax{r.min.x + side, r.max.y};
    Color box = toggle.boxColor;
    if (usable && f.hovered == &toggle) box = Mix(box, {1.f, 1.f, 1.f, 1.f}, 0.15f);
    f.list.AddRectFilled(r.min, boxMax, ToU32(box, alpha), side * 0.15f);
    if (toggle.isOn()) {
        // Maps fractions of the box to pixels, so the tick scales with it.
        const auto at = [&](float x, float y) { return ImVec2{r.min.x + side * x, r.min.y + side * y}; };
        const ImVec2 tick[] = {at(0.22f, 0.52f), at(0.42f, 0.72f), at(0.78f, 0.3f)};
        f.list.AddPolyline(tick, 3, ToU32(Greyed(toggle.checkColor, usable), alpha), ImDrawFlags_None, side * 0.14f);
    }
    const float px = toggle.fontSize * f.scale;
    Color label = toggle.labelColor;
    if (!usable) label.a *= 0.55f;
    const PixelRect labelRect{{boxMax.x + side * 0.35f, r.min.y}, r.max};
    DrawText(f.list, labelRect, toggle.label, {f.FontFor(px), px, ToU32(label, alpha), TextAlign::Left});
}

// One line; a text too long for the box slides left so its end, where typing goes, stays in view.
void DrawInputField(const Frame& f, const InputField& field, float alpha) {
    const PixelRect r = ToPixels(field.Rect());
    f.list.AddRectFilled(r.min, r.max, ToU32(Greyed(field.backgroundColor, field.interactableState()), alpha),
                         kButtonRounding * 0.75f * f.scale);
    const float pad = kFieldPadding * f.scale;
    const ImVec2 innerMin{r.min.x + pad, r.min.y}, innerMax{r.max.x - pad, r.max.y};
    const float px = field.fontSize * f.scale;
    const ImFont* font = f.FontFor(px);
    const bool empty = field.text().empty();
    const std::string& shown = empty ? field.placeholder : field.text();
    const float width = font->CalcTextSizeA(px, 1e30f, 0.f, shown.c_str()).x;
    const float room = innerMax.x - innerMin.x;
    // Text 260 pixels wide in a room of 200 starts 60 pixels further left. A placeholder is never
    // shifted, so its beginning stays readable.
    const float x = innerMin.x + (!empty && width > room ? room - width : 0.f);
    const float y = std::round((r.min.y + r.max.y - px) * 0.5f);
    // Cuts off what slides out on the left, and a long placeholder on the right.
    f.list.PushClipRect(innerMin, innerMax, true);
    f.list.AddText(font, px, {std::round(x), y}, ToU32(empty ? field.placeholderColor : field.textColor, alpha),
                   shown.c_str());
    f.list.PopClipRect();
    // Blinks twice a second on the wall clock; nothing else depends on it.
    if (field.isFocused() && std::fmod(ImGui::GetTime(), 1.0) < 0.5) {
        // After the last character but no further than the inner edge; in an empty field it stands
        // before the placeholder.
        const float caretX = std::round(empty ? innerMin.x : std::min(x + width, innerMax.x)) + 1.f;
        f.list.AddLine({caretX, y}, {caretX, y + px}, ToU32(field.textColor, alpha), std::max(1.f, 2.f * f.scale));
    }
}

void DrawScrollbar(const Frame& f, const ScrollView& view, float alpha) {
    const Widget* content = view.content();
    const float range = view.scrollRange();
    if (!content || range <= 0.f) return;
    const PixelRect r = ToPixels(view.Rect());
    // The bar is to the view as the view is to the whole content: 300 pixels high with 600 more to
    // scroll gives 300 * 300 / 900 = 100.
    const float length = r.h() * r.h() / (r.h() + range * f.scale);
    // A normalized position of 1 is the top of the content and 0 the bottom, hence the reversal.
    const float top = r.min.y + (r.h() - length) * (1.f - view.verticalNormalizedPosition());
    const float width = kScrollbarWidth * f.scale;
    f.list.AddRectFilled({r.max.x - width - 2.f * f.scale, top}, {r.max.x - 2.f * f.scale, top + length},
                         ToU32(view.scrollbarColor, alpha), width * 0.5f);
}

void DrawJoystick(const Frame& f, const Joystick& stick, float alpha) {
    const PixelRect r = ToPixels(stick.Rect());
    const ImVec2 c = r.centre();
    const float radius = std::min(r.w(), r.h()) * 0.5f;
    const float knob = radius * std::clamp(stick.knobSize, 0.f, 1.f);
    const bool usable = stick.interactableState();
    f.list.AddCircleFilled(c, radius, ToU32(stick.baseColor, alpha), kCircleSegments);
    // Travel is shortened by the knob's own radius, so a deflection of length 1 just touches the
    // base's rim: radius 100 with knobSize 0.4 leaves 60 pixels.
    const glm::vec2 v = stick.knobValue() * (radius - knob);
    // The stick's y points up while pixel y points down, so it is subtracted.
    f.list.AddCircleFilled({c.x + v.x, c.y - v.y}, knob, ToU32(Greyed(stick.knobColor, usable), alpha), kCircleSegments);
}

void DrawWidget(const Frame& frame, const Widget& w, float alpha) {
    // Text, rounding and strokes grow with the widget's own scale.
    const Frame f{frame.list, frame.scale * w.treeScale(), frame.hovered, frame.pressed, frame.fonts};
    // The first type that matches draws the widget; a widget of none of these types draws nothing.
    if (const auto* panel = dynamic_cast<const Panel*>(&w)) {
        if (panel->color.a > 0.f) {
            const PixelRect r = ToPixels(w.Rect());
            f.list.AddRectFilled(r.min, r.max, ToU32(panel->color, alpha));
        }
    } else if (const auto* image = dynamic_cast<const Image*>(&w)) {
        DrawImage(f.list, *image, alpha);
    } else if (const auto* text = dynamic_cast<const Text*>(&w)) {
        // A text's own scale grows it about its middle, as a pulse does.
        const float grow = std::max(text->transform().localScale.x, 0.f);
        const PixelRect box = ToPixels(w.Rect());
        const ImVec2 c = box.centre();
        // Box and font size grow by the same factor, so lines keep breaking at about the same
        // words. At zero scale the size is 0 and DrawText() returns at once.
        const PixelRect grown{{c.x + (box.min.x - c.x) * grow, c.y + (box.min.y - c.y) * grow},
                              {c.x + (box.max.x - c.x) * grow, c.y + (box.max.y - c.y) * grow}};
        const float px = text->fontSize * f.scale * grow;
        DrawText(f.list, grown, text->text, {f.FontFor(px), px, ToU32(text->color, alpha), text->align, ToU32(text->outline, alpha)});
    } else if (const auto* button = dynamic_cast<const Button*>(&w)) {
        DrawButton(f, *button, alpha);
    } else if (const auto* slider = dynamic_cast<const Slider*>(&w)) {
        DrawSlider(f, *slider, alpha);
    } else if (const auto* toggle = dynamic_cast<const Toggle*>(&w)) {
        DrawToggle(f, *toggle, alpha);
    } else if (const auto* field = dynamic_cast<const InputField*>(&w)) {
        DrawInputField(f, *field, alpha);
    } else if (const auto* view = dynamic_cast<const ScrollView*>(&w)) {
        // Only the background is drawn here; the bar comes later, from Draw().
        if (view->color.a > 0.f) {
            const PixelRect r = ToPixels(w.Rect());
            f.list.AddRectFilled(r.min, r.max, ToU32(view->color, alpha));
        }
    } else if (const auto* stick = dynamic_cast<const Joystick*>(&w)) {
        DrawJoystick(f, *stick, alpha);
    }
}

bool IsUnder(const Widget& w, const Widget& ancestor) {
    // Starts at the parent, so a widget does not count as being under itself.
    for (const Transform* t = w.gameObject().transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &ancestor.gameObject()) return true;
    return false;
}
}  // namespace

void UiRenderer::LoadFonts() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const bool haveFile = std::filesystem::exists(kFontFile);
    // Stored in the ascending order of kFontPixels, which FontFor() depends on.
    for (std::size_t i = 0; i < kFontPixels.size(); ++i) {
        if (haveFile) {
            fonts_[i] = atlas.AddFontFromFileTTF(kFontFile, kFontPixels[i]);
        } else {
            ImFontConfig config;
            config.SizePixels = kFontPixels[i];
            fonts_[i] = atlas.AddFontDefault(&config);
        }
    }
}

void UiRenderer::Draw(const SceneManager& scenes, ImDrawList& list) const {
    const glm::vec2 pointer = Input::mousePosition();
    const Widget* hovered = Input::cursorLocked() ? nullptr : UiSystem::HitTest(scenes, pointer);
    const bool pressed = Input::GetMouseButton(MouseButton::Left) && Input::IsMouseOverWidget();
    const Frame frame{list, Screen::canvasScale(), hovered, pressed, fonts_};

    // A scroll view's bar goes over its content, so it waits until the walk leaves the view's subtree.
    struct OpenView {
        // The alpha and clip the view was drawn with, kept so that its bar gets the same ones
        // later.
        const ScrollView* view;
        float alpha;
        std::optional<UiRect> clip;
    };
    // Both kept between frames, so a warm frame allocates nothing here.
    static std::vector<OpenView> open;
    open.clear();
    static std::vector<Widget*> widgets;
    UiSystem::AllWidgets(scenes, false, widgets);
    // Closes views from the innermost outwards until one contains the next widget; null closes
    // them all. Checking only the top suffices because each open view lies inside the one below
    // it. If a row of an outer view follows a nested view, only the nested one is closed.
    const auto closeViewsNotAbove = [&](const Widget* next) {
        while (!open.empty() && (!next || !IsUnder(*next, *open.back().view))) {
            const OpenView& v = open.back();
            if (v.clip) {
                const PixelRect c = ToPixels(*v.clip);
                list.PushClipRect(c.min, c.max, true);
            }
            DrawScrollbar(frame, *v.view, v.alpha);
            if (v.clip) list.PopClipRect();
            open.pop_back();
        }
    };

    for (const Widget* w : widgets) {
        if (!w->visible()) continue;
        // Must precede the drawing of w, or the bar of a view already left would cover it.
        closeViewsNotAbove(w);
        const float alpha = w->groups().alpha;
        if (alpha <= 0.f) continue;
        const auto clip = w->clipRect();
        if (clip) {
            // Rows scrolled out of sight cost nothing.
            const UiRect seen = clip->Intersect(w->Rect());
            // Also skips the push below, so a scroll view out of sight gets no bar.
            if (seen.w <= 0.f || seen.h <= 0.f) continue;
            const PixelRect c = ToPixels(*clip);
            list.PushClipRect(c.min, c.max, true);
        }
        DrawWidget(frame, *w, alpha);
        // Each push needs its pop before the next widget, or this clip would cut that one too.
        if (clip) list.PopClipRect();
        if (const auto* view = dynamic_cast<const ScrollView*>(w)) open.push_back({view, alpha, clip});
    }
    // Views still open after the last widget get their bars here.
    closeViewsNotAbove(nullptr);
}

}  // namespace hf
