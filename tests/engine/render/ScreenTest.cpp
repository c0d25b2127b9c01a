/*
 * Checks how Screen fits a 1280x720 canvas into windows of other shapes, and that converting to
 * pixels and back returns the same point. The size is static state, so the test ends by restoring
 * the default.
 */
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

using namespace hf;

TEST(Screen, CanvasFitsTheWindowCentredAndUniformlyScaled) {
    struct {
        int w, h;
        float scale;
        glm::vec2 offset;
    } cases[] = {
        {1280, 720, 1.f, {0.f, 0.f}},
        {1920, 1080, 1.5f, {0.f, 0.f}},
        {1000, 1000, 1000.f / 1280.f, {0.f, (1000.f - 720.f * 1000.f / 1280.f) * 0.5f}},  // bars above and below
        {2560, 720, 1.f, {640.f, 0.f}},                                                  // bars left and right
    };
    // For 1000x1000 the width is the tighter side: the scale is 0.78125, the canvas becomes 562.5
    // pixels high, and the remaining 437.5 split into bars of 218.75.
    for (auto [w, h, scale, offset] : cases) {
        Screen::SetSize(w, h);
        EXPECT_FLOAT_EQ(Screen::canvasScale(), scale) << w << "x" << h;
        const glm::vec2 corner = Screen::CanvasToPixel({0.f, 0.f});
        EXPECT_FLOAT_EQ(corner.x, offset.x);
        EXPECT_FLOAT_EQ(corner.y, offset.y);
        const glm::vec2 centre = Screen::CanvasToPixel({640.f, 360.f});
        EXPECT_FLOAT_EQ(centre.x, w * 0.5f);
        EXPECT_FLOAT_EQ(centre.y, h * 0.5f);
        const glm::vec2 back = Screen::PixelToCanvas(Screen::CanvasToPixel({100.f, 650.f}));
        EXPECT_NEAR(back.x, 100.f, 1e-3f);
        EXPECT_NEAR(back.y, 650.f, 1e-3f);
    }
    Screen::SetSize(0, -5);  // a minimised window reports nothing useful
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}
