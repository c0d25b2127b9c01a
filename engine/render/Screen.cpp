/*
 * Maps between window pixels and reference-canvas units with one uniform scale and a centring
 * offset, both worked out from the stored size on each call.
 */
#include "engine/render/Screen.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace hf {

float Screen::canvasScale() {
    return std::min(static_cast<float>(width()) / Canvas::kReferenceWidth,
                    static_cast<float>(height()) / Canvas::kReferenceHeight);
}

// At 1920 x 1200 the scale is min(1.5, 1.667) = 1.5 and the offset (0, 60).
glm::vec2 Screen::canvasOffset() {
    const float s = canvasScale();
    return {(static_cast<float>(width()) - Canvas::kReferenceWidth * s) * 0.5f,
            (static_cast<float>(height()) - Canvas::kReferenceHeight * s) * 0.5f};
}

glm::vec2 Screen::PixelToCanvas(glm::vec2 pixel) { return (pixel - canvasOffset()) / canvasScale(); }

glm::vec2 Screen::CanvasToPixel(glm::vec2 canvasPoint) { return canvasOffset() + canvasPoint * canvasScale(); }

// The clamp keeps canvasScale above zero, so PixelToCanvas can divide by it even at a size of 0 x
// 0.
void Screen::SetSize(int widthPixels, int heightPixels) {
    State().width = std::max(widthPixels, 1);
    State().height = std::max(heightPixels, 1);
}

}  // namespace hf
