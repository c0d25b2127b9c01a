#include "game/player/PlayerHealth.h"
#include "game/ui/WeaponButtons.h"
#include "game/weapons/WeaponGrants.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string InHands(gametest::Farm& farm) { return farm.State()["WeaponManager"]["currentWeapon"].get<std::string>(); }
}  // namespace

// A new game's axe and shotgun each get an icon that takes it into the hands; the change button
// names the weapon in the hands and moves on to the next one owned; a second shotgun brings no
// second icon; a dead player has neither row nor button.
TEST(WeaponButtons, IconsChooseAndTheChangeButtonCycles) {
    gametest::Farm farm([](hf::MemoryPreferenceStore& s) { s.SetInt("educationFinish", 1); });
    farm.Run("run 1");
    ASSERT_EQ(InHands(farm), "ShotGun");
    EXPECT_TRUE(farm.Visible("ButtonElement.Axe"));
    EXPECT_TRUE(farm.Visible("ButtonElement.ShotGun"));
    EXPECT_TRUE(farm.Widget("ButtonElement.Revolver").is_null());
    EXPECT_EQ(farm.TextOf("UIManager.changeButon"), "Shotgun");

    farm.Run("trace on\nclick ButtonElement.Axe\nrun 1\ntrace off");
    EXPECT_EQ(gametest::Farm::Events(farm.lines, "UIManager.onChooseWeapon").size(), 1u);
    EXPECT_EQ(InHands(farm), "Axe");
    EXPECT_EQ(farm.TextOf("UIManager.changeButon"), "Axe");

    farm.Run("trace on\nclick UIManager.changeButon\nrun 1\ntrace off");
    EXPECT_EQ(gametest::Farm::Events(farm.lines, "UIManager.onChangeWeapon").size(), 1u);
    EXPECT_EQ(InHands(farm), "ShotGun");

    WeaponGrants::onTakeWeapon.Raise(WeaponName::ShotGun, 6);
    farm.Run("frames 1");
    int shotguns = 0;
    for (auto& l : farm.game->Run("dump ui"))
        if (l["type"] == "ui")
            for (auto& w : l["widgets"]) shotguns += w["id"] == "ButtonElement.ShotGun";
    EXPECT_EQ(shotguns, 1);

    PlayerHealth::onSetDamage.Raise(1000);
    farm.Run("run 0.5");
    EXPECT_FALSE(farm.Visible("ButtonElement.Axe"));
    EXPECT_FALSE(farm.Visible("UIManager.changeButon"));
}
