#pragma once
// A plain rectangle that groups widgets and can block the pointer.
#include "engine/ui/Widget.h"

namespace hf {

class Panel : public Widget {
public:
    Color color{0.f, 0.f, 0.f, 0.f};
    bool blocksPointer = false;
    const char* Kind() const override { return "Panel"; }
    bool TakesPointer() const override { return blocksPointer; }
};

}  // namespace hf
