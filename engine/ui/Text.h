#pragma once
#include "engine/ui/Widget.h"

namespace hf {

enum class TextAlign { Left, Center, Right };

class Text : public Widget {
public:
    std::string text;
    float fontSize = 24.f;  // canvas units
    Color color{1.f, 1.f, 1.f, 1.f};
    TextAlign align = TextAlign::Center;
    // A rim drawn round every glyph, so the text reads over a bright sky and a dark night alike;
    // none while transparent.
    Color outline{0.f, 0.f, 0.f, 0.f};
    const char* Kind() const override { return "Text"; }
    std::string DisplayText() const override { return text; }
};

}  // namespace hf
