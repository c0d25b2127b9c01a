#pragma once
// Draws the widget trees of the live scenes into a Dear ImGui draw list, canvases in sortOrder
// and each tree in hierarchy order, mapped from canvas units to pixels by Screen.
#include <array>

struct ImDrawList;
struct ImFont;

namespace hf {

class SceneManager;

class UiRenderer {
public:
    // Adds the UI fonts to the current ImGui context's atlas, before the atlas is built.
    void LoadFonts();
    void Draw(const SceneManager& scenes, ImDrawList& list) const;

private:
    // The closest baked size draws each text, so large titles stay sharp.
    static constexpr std::array<float, 4> kFontPixels{18.f, 28.f, 44.f, 72.f};
    std::array<ImFont*, kFontPixels.size()> fonts_{};
};

}  // namespace hf
