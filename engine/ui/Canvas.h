#pragma once
// Root of a widget tree. Canvases draw in ascending sortOrder; the highest takes the pointer first.
#include "engine/core/Component.h"

namespace hf {

class Canvas final : public Component {
public:
    static constexpr float kReferenceWidth = 1280.f;
    static constexpr float kReferenceHeight = 720.f;
    int sortOrder = 0;
    // Canvas-group opacity for the whole tree, 0..1.
    float alpha = 1.f;
    bool blocksRaycasts = true;
};

}  // namespace hf
