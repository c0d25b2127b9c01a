#include "engine/render/UiRenderer.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <imgui.h>

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <vector>

namespace hf {
namespace {
// Debian's fonts-dejavu-core; ImGui's built-in font stands in where it is missing.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kButtonRounding = 8.f;  // canvas units
constexpr float kSlicedRounding = 10.f;

ImU32 ToU32(const Color& c, float alpha) {
    const auto byte = [](float v) { return static_cast<ImU32>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha));
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

struct PixelRect {
    ImVec2 min, max;
    float w() const { return max.x - min.x; }
    float h() const { return max.y - min.y; }
};

PixelRect ToPixels(const UiRect& r) {
    const glm::vec2 a = Screen::CanvasToPixel({r.x, r.y});
    const glm::vec2 b = Screen::CanvasToPixel({r.x + r.w, r.y + r.h});
    return {{a.x, a.y}, {b.x, b.y}};
}

// The filled part of a Radial360 image: a sector swept clockwise from 12 o'clock, cut to the
// rectangle, drawn as a fan of triangles from the centre.
void RadialFill(ImDrawList& list, const PixelRect& r, float amount, ImU32 color) {
    const ImVec2 c{(r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f};
    const float hx = r.w() * 0.5f, hy = r.h() * 0.5f;
    const auto edgePoint = [&](float angle) {
        const float dx = std::sin(angle), dy = -std::cos(angle);
        const float t = std::min(std::abs(dx) > 1e-6f ? hx / std::abs(dx) : 1e30f,
                                 std::abs(dy) > 1e-6f ? hy / std::abs(dy) : 1e30f);
        return ImVec2{c.x + dx * t, c.y + dy * t};
    };
    const float end = glm::two_pi<float>() * std::clamp(amount, 0.f, 1.f);
    const float corner = std::atan2(hx, hy);
    std::vector<ImVec2> rim{edgePoint(0.f)};
    for (float a : {corner, glm::pi<float>() - corner, glm::pi<float>() + corner, glm::two_pi<float>() - corner})
        if (a < end) rim.push_back(edgePoint(a));
    rim.push_back(edgePoint(end));
    // Anti-aliased fringes would show as seams between the fan's triangles.
    const ImDrawListFlags flags = list.Flags;
    list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) list.AddTriangleFilled(c, rim[i], rim[i + 1], color);
    list.Flags = flags;
}

void DrawImage(ImDrawList& list, const Image& image, float alpha) {
    const PixelRect r = ToPixels(image.Rect());
    const ImU32 color = ToU32(image.color, alpha);
    const float rounding = image.sliced ? kSlicedRounding * Screen::canvasScale() : 0.f;
    const float amount = std::clamp(image.fillAmount, 0.f, 1.f);
    switch (image.fillMethod) {
        case FillMethod::None: list.AddRectFilled(r.min, r.max, color, rounding); break;
        case FillMethod::Horizontal:
            if (amount <= 0.f) break;
            list.PushClipRect(r.min, {r.min.x + r.w() * amount, r.max.y}, true);
            list.AddRectFilled(r.min, r.max, color, rounding);
            list.PopClipRect();
            break;
        case FillMethod::Vertical:
            if (amount <= 0.f) break;
            list.PushClipRect({r.min.x, r.max.y - r.h() * amount}, r.max, true);
            list.AddRectFilled(r.min, r.max, color, rounding);
            list.PopClipRect();
            break;
        case FillMethod::Radial360:
            if (amount <= 0.f) break;
            if (amount >= 1.f) list.AddRectFilled(r.min, r.max, color, rounding);
            else RadialFill(list, r, amount, color);
            break;
    }
}
}  // namespace

void UiRenderer::LoadFonts() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const bool haveFile = std::filesystem::exists(kFontFile);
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

namespace {
struct TextStyle {
    const ImFont* font;
    float pixels;
    ImU32 color;
    TextAlign align;
};

// Word-wrapped to the rectangle's width, centred vertically, each line aligned on its own.
void DrawText(ImDrawList& list, const PixelRect& r, std::string_view text, const TextStyle& style) {
    if (text.empty() || style.pixels <= 0.f) return;
    const float scale = style.pixels / style.font->FontSize;
    const float wrap = std::max(r.w(), 1.f);
    struct Line {
        const char *begin, *end;
    };
    std::vector<Line> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = std::min(text.find('\n', start), text.size());
        const char* p = text.data() + start;
        const char* const paragraphEnd = text.data() + newline;
        if (p == paragraphEnd) lines.push_back({p, p});
        while (p < paragraphEnd) {
            const char* cut = style.font->CalcWordWrapPositionA(scale, p, paragraphEnd, wrap);
            if (cut == p) ++cut;  // a word wider than the box still moves on
            lines.push_back({p, cut});
            p = cut;
            while (p < paragraphEnd && (*p == ' ' || *p == '\t')) ++p;
        }
        if (newline == text.size()) break;
        start = newline + 1;
    }
    float y = (r.min.y + r.max.y) * 0.5f - style.pixels * static_cast<float>(lines.size()) * 0.5f;
    for (const Line& line : lines) {
        const float width = style.font->CalcTextSizeA(style.pixels, 1e30f, 0.f, line.begin, line.end).x;
        float x = r.min.x;
        if (style.align == TextAlign::Center) x = (r.min.x + r.max.x - width) * 0.5f;
        else if (style.align == TextAlign::Right) x = r.max.x - width;
        list.AddText(style.font, style.pixels, {std::round(x), std::round(y)}, style.color, line.begin, line.end);
        y += style.pixels;
    }
}
}  // namespace

void UiRenderer::Draw(const SceneManager& scenes, ImDrawList& list) const {
    const float scale = Screen::canvasScale();
    const auto fontFor = [&](float pixels) {
        for (ImFont* f : fonts_)
            if (f && f->FontSize >= pixels) return f;
        return fonts_.back() ? fonts_.back() : ImGui::GetFont();
    };
    const glm::vec2 pointer = Input::mousePosition();
    const Widget* hovered = Input::cursorLocked() ? nullptr : UiSystem::HitTest(scenes, pointer);
    const bool pressed = Input::GetMouseButton(MouseButton::Left) && Input::IsMouseOverWidget();

    for (const Widget* w : UiSystem::AllWidgets(scenes, false)) {
        if (!w->visible()) continue;
        const Canvas* canvas = w->canvas();
        const float alpha = canvas ? std::clamp(canvas->alpha, 0.f, 1.f) : 1.f;
        if (alpha <= 0.f) continue;
        if (const auto* panel = dynamic_cast<const Panel*>(w)) {
            if (panel->color.a > 0.f) {
                const PixelRect r = ToPixels(w->Rect());
                list.AddRectFilled(r.min, r.max, ToU32(panel->color, alpha));
            }
        } else if (const auto* image = dynamic_cast<const Image*>(w)) {
            DrawImage(list, *image, alpha);
        } else if (const auto* text = dynamic_cast<const Text*>(w)) {
            const float px = text->fontSize * scale;
            DrawText(list, ToPixels(w->Rect()), text->text, {fontFor(px), px, ToU32(text->color, alpha), text->align});
        } else if (const auto* button = dynamic_cast<const Button*>(w)) {
            Color fill = button->color;
            Color label{1.f, 1.f, 1.f, 1.f};
            if (!button->interactable) {
                fill = Mix(fill, {0.5f, 0.5f, 0.5f, 1.f}, 0.65f);
                label.a = 0.55f;
            } else if (hovered == w) {
                fill = pressed ? Mix(fill, {0.f, 0.f, 0.f, 1.f}, 0.2f) : Mix(fill, {1.f, 1.f, 1.f, 1.f}, 0.18f);
            }
            const PixelRect r = ToPixels(w->Rect());
            list.AddRectFilled(r.min, r.max, ToU32(fill, alpha), kButtonRounding * scale);
            const float px = button->fontSize * scale;
            DrawText(list, r, button->label, {fontFor(px), px, ToU32(label, alpha), TextAlign::Center});
        }
    }
}

}  // namespace hf
