#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "game/core/SaveManager.h"
#include "game/clock/DayNightManager.h"
#include "game/economy/MoneyManager.h"
#include "game/scenes/GameContent.h"
#include "game/weapons/WeaponAttacker.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Placed {
    std::string name;
    hf::UiRect rect;
};

// The HUD's own parts as laid out: its direct children that show, leaving out the layers meant to
// cover the whole view (shades, fades, the damage glow) and the pointer icons that float over it.
std::vector<Placed> HudParts(hf::Scene& scene) {
    std::vector<Placed> out;
    const hf::GameObject* hud = scene.Find("HUD", true);
    if (!hud) return out;
    for (const hf::Transform* child : hud->transform().children()) {
        const hf::GameObject& o = child->gameObject();
        if (!o.activeInHierarchy() || o.name == "Pointers") continue;
        const auto* w = o.GetComponent<hf::Widget>();
        if (!w || !w->visible()) continue;
        const hf::UiRect r = w->Rect();
        if (r.w >= hf::Canvas::kReferenceWidth && r.h >= hf::Canvas::kReferenceHeight) continue;
        out.push_back({o.name, r});
    }
    return out;
}

// The marks come and go over a HUD that other parts fill: each must find its own place.
TEST(HudLayout, NoMarkOverlapsAnotherPartOfTheHud) {
    gametest::Farm farm([](hf::MemoryPreferenceStore& s) {
        s.SetInt("educationFinish", 1);
        s.SetInt("educationshop", 1);
    });
    WeaponAttacker::onHeadShot.Raise();
    SaveManager::onSave.Raise();
    MoneyManager::onMoneyChange.Raise(2050, 50);
    DayNightManager::onGoToShopAsshole.Raise();
    farm.Run("frames 1");
    const auto parts = HudParts(farm.Scene());
    ASSERT_GT(parts.size(), 10u);
    const std::set<std::string> marks{"normalDayMark", "redDayMark", "headShotMark", "saveMark", "moneyAmount", "goToShopObject",
                                      "TaskStrip"};
    int marksSeen = 0;
    for (const auto& p : parts) marksSeen += static_cast<int>(marks.count(p.name));
    EXPECT_EQ(marksSeen, 6) << "the day mark, the head-shot and save marks, the flyer, the shop hint and the task";
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t k = i + 1; k < parts.size(); ++k) {
            if (!marks.count(parts[i].name) && !marks.count(parts[k].name)) continue;
            const hf::UiRect o = parts[i].rect.Intersect(parts[k].rect);
            EXPECT_FALSE(o.w > 0.f && o.h > 0.f) << parts[i].name << " overlaps " << parts[k].name << " at " << o.x << "," << o.y << " " << o.w << "x" << o.h << " (" << parts[i].rect.x << "," << parts[i].rect.y << " " << parts[i].rect.w << "x" << parts[i].rect.h << " / " << parts[k].rect.x << "," << parts[k].rect.y << " " << parts[k].rect.w << "x" << parts[k].rect.h << ")";
        }
}

}  // namespace

namespace {

struct Shape {
    int width, height;
    float dpi;
};

// Every part the layout places, found and laid out on the window: each inside the margins the
// window keeps clear, and none over another unless the layout says it may be.
void ExpectLaidOut(gametest::Farm& farm, const Shape& shape) {
    const std::string on = std::to_string(shape.width) + "x" + std::to_string(shape.height) + " at " +
                           std::to_string(static_cast<int>(shape.dpi)) + " dpi";
    hf::Screen::SetSize(shape.width, shape.height);
    hf::Screen::SetDpi(shape.dpi);
    farm.Run("frames 1");
    const HudLayoutData& layout = GameContent::Get().hudLayout;
    std::map<std::string, hf::UiRect> rects;
    for (auto* w : hf::UiSystem::AllWidgets(farm.game->app().runtime().scenes(), true))
        if (layout.Find(w->id) && !rects.count(w->id)) rects[w->id] = w->Rect();
    const glm::vec2 canvas = hf::Screen::canvasSize(), margin = layout.Margin(hf::Screen::aspect());
    for (const HudPlace& p : layout.places) {
        ASSERT_TRUE(rects.count(p.id)) << "no widget " << p.id;
        const hf::UiRect r = rects[p.id];
        EXPECT_TRUE(r.x >= margin.x - 0.01f && r.y >= margin.y - 0.01f && r.x + r.w <= canvas.x - margin.x + 0.01f &&
                    r.y + r.h <= canvas.y - margin.y + 0.01f)
            << p.id << " leaves the safe area on " << on << ": " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
    for (std::size_t i = 0; i < layout.places.size(); ++i)
        for (std::size_t k = i + 1; k < layout.places.size(); ++k) {
            const std::string &a = layout.places[i].id, &b = layout.places[k].id;
            const hf::UiRect o = rects[a].Intersect(rects[b]);
            if (o.w > 0.01f && o.h > 0.01f && !layout.MayOverlap(a, b))
                ADD_FAILURE() << a << " overlaps " << b << " on " << on << " by " << o.w << "x" << o.h << " at " << o.x << "," << o.y;
        }
}

TEST(HudLayout, EveryPartFindsItsOwnPlaceOnEveryWindow) {
    gametest::Farm farm([](hf::MemoryPreferenceStore& s) {
        s.SetInt("educationFinish", 1);
        s.SetInt("educationshop", 1);
    });
    const Shape shapes[] = {
        {1280, 720, 96.f},    // a desktop window
        {1920, 1080, 96.f},   // a full-HD monitor
        {2340, 1080, 96.f},   // a 19.5:9 phone's pixels on a desktop's density
        {2340, 1080, 400.f},  // the same phone in the hand: its buttons grow
        {1280, 720, 320.f},   // a small 16:9 phone
    };
    for (const Shape& s : shapes) ExpectLaidOut(farm, s);
    hf::Screen::SetSize(hf::Screen::kDefaultWidth, hf::Screen::kDefaultHeight);
    hf::Screen::SetDpi(hf::Screen::kDefaultDpi);
}

// On a phone in the hand the buttons grow to a thumb's size; on a desktop they keep theirs.
TEST(HudLayout, ButtonsGrowOnlyOnASmallScreen) {
    const HudLayoutData& layout = GameContent::Get().hudLayout;
    const struct {
        int height;
        float dpi, scale;
    } cases[] = {{720, 96.f, 1.f}, {1080, 96.f, 1.f}, {1080, 400.f, layout.maxTouchScale}, {2160, 96.f, 1.f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(layout.TouchScale(c.height, c.dpi), c.scale) << c.height << " px at " << c.dpi;
}

}  // namespace

// `dump ui` gives a shown widget's rectangle in the window's pixels, and none for a hidden one.
TEST(HudLayout, DumpUiGivesRectanglesInWindowPixels) {
    gametest::Farm farm(gametest::Farm::TutorialDone);
    hf::Screen::SetSize(2340, 1080);
    farm.Run("frames 1");
    const auto pause = farm.Widget("UIManager.pauseButton");
    const auto hidden = farm.Widget("UIManager.doorButton");
    hf::Screen::SetSize(hf::Screen::kDefaultWidth, hf::Screen::kDefaultHeight);
    // 1.5 pixels a unit; 20 units of margin and 44 for a phone's cut-out on the right, 12 + 4 above.
    EXPECT_EQ(pause["rect"], nlohmann::json::parse("[2148, 24, 96, 96]")) << pause.dump();
    EXPECT_FALSE(hidden["visible"].get<bool>());
    EXPECT_FALSE(hidden.contains("rect"));
}

// A part added to the HUD without a place in the layout would sit where its builder put it, over
// whatever the layout put there: every part of the HUD's own canvas has one, except the layers
// that cover the whole window and the parts the layout names as placing themselves.
TEST(HudLayout, EveryPartOfTheHudHasAPlace) {
    gametest::Farm farm(gametest::Farm::TutorialDone);
    const HudLayoutData& layout = GameContent::Get().hudLayout;
    const hf::GameObject* hud = farm.Scene().Find("HUD", true);
    ASSERT_NE(hud, nullptr);
    for (const hf::Transform* child : hud->transform().children()) {
        const auto* w = child->gameObject().GetComponent<hf::Widget>();
        if (!w) continue;
        const bool wholeWindow = w->layout.anchorMin == glm::vec2(0.f) && w->layout.anchorMax == glm::vec2(1.f);
        if (wholeWindow) continue;
        EXPECT_TRUE(layout.Find(w->id) || layout.IsFree(w->id)) << child->gameObject().name << " (id \"" << w->id << "\") has no place in the layout";
    }
}
