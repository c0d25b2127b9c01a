#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace hf;

// The reference fits the window, scaled alike both ways, and the canvas runs on to the window's
// edges on its longer side, so the corners of every window are the canvas's corners.
TEST(Screen, CanvasFillsTheWindowWithTheReferenceInside) {
    struct {
        int w, h;
        float scale;
        glm::vec2 size;
    } cases[] = {
        {1280, 720, 1.f, {1280.f, 720.f}},
        {1920, 1080, 1.5f, {1280.f, 720.f}},
        {2340, 1080, 1.5f, {1560.f, 720.f}},                      // a 19.5:9 phone: wider
        {1000, 1000, 1000.f / 1280.f, {1280.f, 1280.f}},          // square: taller
    };
    for (auto [w, h, scale, size] : cases) {
        Screen::SetSize(w, h);
        EXPECT_FLOAT_EQ(Screen::canvasScale(), scale) << w << "x" << h;
        EXPECT_NEAR(Screen::canvasSize().x, size.x, 1e-3f) << w << "x" << h;
        EXPECT_NEAR(Screen::canvasSize().y, size.y, 1e-3f) << w << "x" << h;
        const glm::vec2 corner = Screen::CanvasToPixel(Screen::canvasSize());
        EXPECT_NEAR(corner.x, w, 1e-2f);
        EXPECT_NEAR(corner.y, h, 1e-2f);
        const glm::vec2 back = Screen::PixelToCanvas(Screen::CanvasToPixel({100.f, 650.f}));
        EXPECT_NEAR(back.x, 100.f, 1e-3f);
        EXPECT_NEAR(back.y, 650.f, 1e-3f);
    }
    Screen::SetSize(0, -5);  // a minimised window reports nothing useful
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

TEST(Screen, ADensityOutsideWhatDisplaysHaveIsKeptInRange) {
    const struct {
        float given, kept;
    } cases[] = {{400.f, 400.f}, {0.f, Screen::kMinDpi}, {1e9f, Screen::kMaxDpi}, {std::nanf(""), Screen::kDefaultDpi}};
    for (auto [given, kept] : cases) {
        Screen::SetDpi(given);
        EXPECT_FLOAT_EQ(Screen::dpi(), kept) << given;
    }
    Screen::SetDpi(Screen::kDefaultDpi);
}
