/*
 * Plays the start of a new game in the real farm through text commands and checks it from outside,
 * in the dumped state and the dumped widgets. The steps build on one another: the state before the
 * weapons arrive, the arsenal a second later, then a weapon switch and a teleport.
 */
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

namespace {

nlohmann::json Weapon(const nlohmann::json& state, const std::string& name) {
    for (const auto& w : state["WeaponManager"]["weapons"])
        if (w["weaponName"] == name) return w;
    // A null value for an unknown name: indexing it yields null, so the caller's comparison fails
    // instead of throwing.
    return {};
}

std::string WidgetText(const std::vector<nlohmann::json>& lines, const std::string& id) {
    // Tells a hidden widget from one missing in the dump, so a misspelt id cannot pass for a
    // hidden one.
    for (const auto& l : GameHarness::OfType(lines, "ui"))
        for (const auto& w : l["widgets"])
            if (w["id"] == id) return w["visible"] ? w["text"].get<std::string>() : "(hidden)";
    return "(absent)";
}

// The real farm: a new game hands the axe, then the shotgun with 30 rounds, and the HUD follows.
TEST(ArsenalInGame, NewGameArsenalAndItsHud) {
    gametest::Farm farm({}, "");
    auto& game = *farm.game;
    game.Run("until FarmScene 5\nframes 1");
    auto state = game.State();
    // Must stop the test here: Weapon reads this key through a const reference, where a missing
    // key is undefined behaviour.
    ASSERT_TRUE(state.contains("WeaponManager")) << state.dump();
    EXPECT_EQ(state["WeaponManager"]["currentWeapon"], "nothing");
    EXPECT_EQ(state["Player"]["heath"], 100.0);
    EXPECT_EQ(state["Player"]["isAlive"], true);
    EXPECT_EQ(state["ItemManager"]["currentVegetable"], "Non");
    EXPECT_EQ(state["ItemManager"]["vegetables"]["Stawberry"], 0);

    game.Run("run 1");
    state = game.State();
    EXPECT_EQ(state["WeaponManager"]["currentWeapon"], "ShotGun");
    EXPECT_EQ(Weapon(state, "ShotGun")["isTaken"], true);
    EXPECT_EQ(Weapon(state, "ShotGun")["currentCapasityOfMagazine"], 6);
    // The 30 rounds split into 6 in the magazine and 24 left over.
    EXPECT_EQ(Weapon(state, "ShotGun")["ammo"], 24);
    EXPECT_EQ(Weapon(state, "ShotGun")["stateWeapon"], "ActiveState");
    EXPECT_EQ(Weapon(state, "Axe")["isTaken"], true);
    EXPECT_EQ(Weapon(state, "Revolver")["isTaken"], false);

    auto ui = game.Run("dump ui");
    EXPECT_EQ(WidgetText(ui, "BulletCounterUIController.magazineProgressor"), "6");
    EXPECT_EQ(WidgetText(ui, "BulletCounterUIController.ammoProgressor"), "24");
    EXPECT_EQ(WidgetText(ui, "PlayerHealthUI.healthText"), "100/100");
    EXPECT_EQ(WidgetText(ui, "ItemManager.eatButton"), "(hidden)");

    game.Run("key tap Tab\nrun 0.5");
    EXPECT_EQ(game.State()["WeaponManager"]["currentWeapon"], "Axe") << "next owned after the shotgun, wrapping";
    ui = game.Run("dump ui");
    EXPECT_EQ(WidgetText(ui, "BulletCounterUIController.magazineProgressor"), "(hidden)");

    game.Run("teleport 3 0 -20 180");
    EXPECT_EQ(game.State()["Player"]["position"], nlohmann::json::array({3.0, 0.0, -20.0}));
    EXPECT_TRUE(game.errors.empty()) << game.errors;
}

}  // namespace
