#pragma once
// The drawable's size in pixels, the display's density, and how the canvas sits in the drawable:
// scaled uniformly so the 1280 x 720 reference fits, and stretched along the other side to the
// window's own shape, so widgets anchored to an edge or corner reach it on any aspect. Headless
// runs keep the default 1280 x 720, where canvas units and pixels coincide.
#include <glm/glm.hpp>

namespace hf {

class Screen {
public:
    static int width() { return State().width; }
    static int height() { return State().height; }
    static float aspect() { return static_cast<float>(State().width) / static_cast<float>(State().height); }
    // Pixels per inch of the display the window is on.
    static float dpi() { return State().dpi; }
    // Pixels per canvas unit.
    static float canvasScale();
    // The whole window in canvas units: at least the reference in both directions.
    static glm::vec2 canvasSize();
    static glm::vec2 PixelToCanvas(glm::vec2 pixel);
    static glm::vec2 CanvasToPixel(glm::vec2 canvasPoint);

    // Front-end side; sizes below 1 are clamped to 1, densities to [kMinDpi, kMaxDpi].
    static void SetSize(int widthPixels, int heightPixels);
    static void SetDpi(float pixelsPerInch);

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr float kDefaultDpi = 96.f;
    static constexpr float kMinDpi = 48.f;
    static constexpr float kMaxDpi = 1200.f;

private:
    struct Data {
        int width = kDefaultWidth;
        int height = kDefaultHeight;
        float dpi = kDefaultDpi;
    };
    static Data& State() {
        static Data data;
        return data;
    }
};

}  // namespace hf
