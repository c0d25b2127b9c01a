/*
 * Converts between window pixels and canvas units, deriving the scale from the stored size on each
 * call, so a resize applies at once.
 */
#include "engine/render/Screen.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace hf {

// The smaller ratio lets the reference fit: 1600 x 720 gives min(1.25, 1) = 1, hence a 1600 x 720
// canvas.
float Screen::canvasScale() {
    return std::min(static_cast<float>(width()) / Canvas::kReferenceWidth,
                    static_cast<float>(height()) / Canvas::kReferenceHeight);
}

glm::vec2 Screen::canvasSize() {
    const float s = canvasScale();
    // The reference itself where the window has its shape, free of rounding.
    return {std::max(static_cast<float>(width()) / s, Canvas::kReferenceWidth),
            std::max(static_cast<float>(height()) / s, Canvas::kReferenceHeight)};
}

glm::vec2 Screen::PixelToCanvas(glm::vec2 pixel) { return pixel / canvasScale(); }

glm::vec2 Screen::CanvasToPixel(glm::vec2 canvasPoint) { return canvasPoint * canvasScale(); }

void Screen::SetSize(int widthPixels, int heightPixels) {
    // At least 1, since aspect() divides by the height and the conversions by the scale.
    State().width = std::max(widthPixels, 1);
    State().height = std::max(heightPixels, 1);
}

void Screen::SetDpi(float pixelsPerInch) {
    // NaN would pass through clamp, so non-finite densities take the default.
    State().dpi = std::isfinite(pixelsPerInch) ? std::clamp(pixelsPerInch, kMinDpi, kMaxDpi) : kDefaultDpi;
}

}  // namespace hf
