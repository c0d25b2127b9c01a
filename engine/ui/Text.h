/*
 * A widget that holds a string with its size, colour and alignment, and reports that string as its
 * display text.
 */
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
    const char* Kind() const override { return "Text"; }
    std::string DisplayText() const override { return text; }
};

}  // namespace hf
