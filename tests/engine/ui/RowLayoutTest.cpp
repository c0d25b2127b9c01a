#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RowLayout.h"

#include <gtest/gtest.h>

using namespace hf;

// Icons that come and go line up with no gap where a hidden one stands, from the side the row
// is aligned to.
TEST(RowLayout, ShownChildrenLineUpWithoutGaps) {
    Runtime runtime;
    Scene& scene = runtime.scenes().Persistent();
    auto* canvas = scene.CreateGameObject("Canvas")->AddComponent<Canvas>();
    auto* row = scene.CreateGameObject("Row", &canvas->transform())->AddComponent<Panel>();
    row->Place({0.f, 1.f}, {200.f, -50.f}, {400.f, 100.f});  // canvas 0..400 x 0..100
    auto* line = row->gameObject().AddComponent<RowLayout>();
    line->spacing = 10.f;
    std::vector<Panel*> icons;
    for (float w : {50.f, 80.f, 50.f}) {
        auto* icon = scene.CreateGameObject("Icon", &row->transform())->AddComponent<Panel>();
        icon->layout.sizeDelta = {w, 40.f};
        icons.push_back(icon);
    }
    icons[1]->gameObject().SetActive(false);
    const struct {
        RowLayout::Align align;
        float firstX, lastX;
    } cases[] = {{RowLayout::Align::Left, 0.f, 60.f}, {RowLayout::Align::Center, 145.f, 205.f}, {RowLayout::Align::Right, 290.f, 350.f}};
    for (const auto& c : cases) {
        line->align = c.align;
        line->Arrange();
        EXPECT_FLOAT_EQ(icons[0]->Rect().x, c.firstX) << static_cast<int>(c.align);
        EXPECT_FLOAT_EQ(icons[2]->Rect().x, c.lastX) << static_cast<int>(c.align);
        EXPECT_FLOAT_EQ(icons[2]->Rect().y, 30.f);  // centred on the row's height
    }
    // Scaled with the row, the line keeps its shape and its room.
    row->scale = 2.f;
    line->align = RowLayout::Align::Left;
    line->Arrange();
    EXPECT_FLOAT_EQ(icons[2]->Rect().x - icons[0]->Rect().x, 120.f);
}
