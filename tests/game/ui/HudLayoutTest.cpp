#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "game/core/SaveManager.h"
#include "game/clock/DayNightManager.h"
#include "game/economy/MoneyManager.h"
#include "game/weapons/WeaponAttacker.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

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
