#pragma once
// The drawable's size in pixels and how the 1280 x 720 reference canvas sits in it: scaled
// uniformly to fit, centred, letterboxed on the long side. Headless runs keep the default
// 1280 x 720, where canvas units and pixels coincide.
#include <glm/glm.hpp>

namespace hf {

class Screen {
public:
    static int width() { return State().width; }
    static int height() { return State().height; }
    static float aspect() { return static_cast<float>(State().width) / static_cast<float>(State().height); }
    // Pixels per canvas unit.
    static float canvasScale();
    // Pixel position of the canvas's top-left corner.
    static glm::vec2 canvasOffset();
    static glm::vec2 PixelToCanvas(glm::vec2 pixel);
    static glm::vec2 CanvasToPixel(glm::vec2 canvasPoint);

    // Front-end side; sizes below 1 are clamped to 1.
    static void SetSize(int widthPixels, int heightPixels);

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

private:
    struct Data {
        int width = kDefaultWidth;
        int height = kDefaultHeight;
    };
    static Data& State() {
        static Data data;
        return data;
    }
};

}  // namespace hf
