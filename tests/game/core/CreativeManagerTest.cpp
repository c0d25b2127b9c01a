/*
 * Checks the CreativeManager's blood colour, its single instance and its defaults, first in a bare
 * runtime and then in the whole farm. Holders registers a scene that creates one or two managers
 * and can load it again. The farm tests read the same settings through the game's state and
 * through the content that supplies the colours. Instance() is the way in throughout, and it has
 * to be asked again after a reload.
 */
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/core/CreativeManager.h"
#include "game/scenes/GameContent.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <array>

namespace {
// An array gives EXPECT_EQ something it can compare and print channel by channel.
std::array<float, 4> Rgba(hf::Color c) { return {c.r, c.g, c.b, c.a}; }

struct Holders {
    hf::Runtime rt;
    Managers::CreativeManager *first = nullptr, *second = nullptr;
    explicit Holders(bool two) {
        // The scene callback captures this and runs on each load, so a Holders must stay where it
        // was built, and first and second are set anew by every Reload.
        rt.scenes().Register("Farm", {[this, two](hf::Scene& s) {
                                 first = s.CreateGameObject("CreativeManager")->AddComponent<Managers::CreativeManager>();
                                 first->_redBloodColor = {0.4f, 0.f, 0.1f, 1.f};
                                 first->_greenBloodColor = {0.1f, 0.7f, 0.2f, 1.f};
                                 if (two) second = s.CreateGameObject("Another")->AddComponent<Managers::CreativeManager>();
                             }});
        Reload();
    }
    void Reload() {
        rt.scenes().LoadScene("Farm");
        rt.Frame(1.f / 60.f);
        rt.Frame(1.f / 60.f);
    }
};
}  // namespace

TEST(CreativeManager, BloodIsRedUntilGreenIsChosenWhateverTheRedIs) {
    Holders h(false);
    auto& c = *Managers::CreativeManager::Instance();
    EXPECT_EQ(Rgba(c.ColorBlood()), Rgba(hf::Color{0.4f, 0.f, 0.1f, 1.f}));
    c.SwitchBloodColor(true);
    EXPECT_EQ(Rgba(c.ColorBlood()), Rgba(hf::Color{0.1f, 0.7f, 0.2f, 1.f}));
    // Changing the red while green is chosen must not show, and switching back must give the new
    // red: the colour is looked up when asked for, not copied at the switch.
    c._redBloodColor = {1.f, 1.f, 1.f, 1.f};
    EXPECT_EQ(Rgba(c.ColorBlood()), Rgba(hf::Color{0.1f, 0.7f, 0.2f, 1.f}));
    c.SwitchBloodColor(false);
    EXPECT_EQ(Rgba(c.ColorBlood()), Rgba(hf::Color{1.f, 1.f, 1.f, 1.f}));
}

TEST(CreativeManager, ASecondHolderDestroysItselfAndLeavesTheFirstsSettings) {
    Holders h(true);
    EXPECT_EQ(Managers::CreativeManager::Instance(), h.first);
    EXPECT_EQ(h.rt.scenes().ActiveScene()->FindObjectOfType<Managers::CreativeManager>(), h.first);
    std::vector<Managers::CreativeManager*> all;
    // The manager found first could hide a leftover one, so the full list is counted as well.
    // After the load h.second points at a destroyed component and must not be used.
    h.rt.scenes().ActiveScene()->FindObjectsOfType(all, true);
    EXPECT_EQ(all.size(), 1u);
    EXPECT_TRUE(h.rt.scenes().ActiveScene()->Find("Another")) << "only the component goes";
}

TEST(CreativeManager, AReloadStartsFromAdsAndSpatterOnAndRedBlood) {
    Holders h(false);
    auto* c = Managers::CreativeManager::Instance();
    c->HandleAdState(false);
    c->BloodSpatterState(false);
    c->SwitchBloodColor(true);
    h.Reload();
    // The earlier pointer belonged to the scene that was just replaced.
    c = Managers::CreativeManager::Instance();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->AdEnabled);
    EXPECT_TRUE(c->BloodSpatterIsOn);
    EXPECT_EQ(Rgba(c->ColorBlood()), Rgba(c->_redBloodColor));
}

TEST(CreativeManager, TheFarmShowsItsSettingsAndGetMoneyGrantsMoneyValue) {
    gametest::Farm farm({}, "frames 8");
    auto& game = *farm.game;
    auto state = game.State();
    EXPECT_EQ(state["CreativeManager"], (nlohmann::json{{"AdEnabled", true}, {"BloodSpatterIsOn", true}, {"_isGreen", false}}));
    Managers::CreativeManager::Instance()->SwitchBloodColor(true);
    game.Run("command Managers.CreativeManager.GetMoney");
    state = game.State();
    EXPECT_TRUE(state["CreativeManager"]["_isGreen"]);
    // A new farm starts with 2000, and the command adds MoneyValue once.
    EXPECT_EQ(state["MoneyManager"]["moneycount"], 2000 + Managers::CreativeManager::MoneyValue);
}

TEST(CreativeManager, TheFarmsBloodIsTheContentsOnTheSprayAndTheBitesGlow) {
    // The empty script runs no frames yet, so the content can be swapped before the farm is
    // played.
    gametest::Farm farm({}, "");
    const GameContent shipped = GameContent::Get();
    // Puts the shipped content back however the test ends, including the early return of
    // ASSERT_NE, since GameContent is shared with other tests. It refers to shipped, a copy
    // declared before it and so still alive then.
    struct Restore {
        const GameContent& content;
        ~Restore() { GameContent::Set(content); }
    } restore{shipped};
    GameContent content = shipped;
    content.weapons.effects.blood = {{0.3f, 0.1f, 0.6f, 1.f}, {0.2f, 0.5f, 0.9f, 1.f}};
    GameContent::Set(content);
    farm.Run("frames 10");
    auto& c = *Managers::CreativeManager::Instance();
    EXPECT_EQ(Rgba(c.ColorBlood()), Rgba(content.weapons.effects.blood.red));
    auto* glow = farm.Scene().Find("Blood");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(Rgba(glow->GetComponent<hf::Image>()->color), Rgba(content.weapons.effects.blood.red)) << "before the first bite";
    c.SwitchBloodColor(true);
    EXPECT_EQ(Rgba(c.ColorBlood()), Rgba(content.weapons.effects.blood.green));
}
