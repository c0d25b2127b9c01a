/*
 * Checks the shop and garden content from two sides. First it damages one field at a time in a
 * copy of the JSON and expects loading to be refused with a message that names the fault. Then it
 * loads the shipped shop file and expects it to offer each weapon except the axe and each
 * placeable object, along with a few fixed numbers. The damaged entries are found by name, so
 * reordering the goods does not break the test.
 */
#include "engine/core/Resources.h"
#include "game/content/ContentFile.h"
#include "game/farm/GardenData.h"
#include "game/shop/GoodData.h"
#include "tests/game/content/RefusedEdits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The index of the shipped good with that name.
std::size_t At(const nlohmann::json& j, const std::string& name) {
    for (std::size_t i = 0; i < j["goods"].size(); ++i)
        if (j["goods"][i]["nameGoods"] == name) return i;
    // Records the failure without stopping, so an index has to be returned all the same. Index 0
    // lets the edit go on against an existing good.
    ADD_FAILURE() << name << " is not in the catalogue";
    return 0;
}

TEST(CatalogueContent, AGoodThatWouldNeverBeDeliveredStopsStartUpNamingFileAndField) {
    // Each entry holds a file, an edit of its JSON and a piece of the expected message. Several
    // edits use names that look plausible, such as "Revolver" without its suffix or "carrot" in
    // lower case, because a good with such a name could be shown but not matched to anything in
    // the game.
    ExpectEachRefused(
        {
            {"shop.json", [](auto& j) { j["goods"][At(j, "ShotGun_ammo")]["nameGoods"] = "Sword_ammo"; }, "nameGoods \"Sword_ammo\" must be a weapon name"},
            {"shop.json", [](auto& j) { j["goods"][At(j, "Revolver_gun")]["nameGoods"] = "Revolver"; }, "nameGoods \"Revolver\" must be a weapon name"},
            {"shop.json", [](auto& j) { j["goods"][At(j, "Uzi_gun")]["nameGoods"] = "nothing_gun"; }, "must be a weapon name"},
            {"shop.json", [](auto& j) { j["goods"][At(j, "Uzi_gun")]["nameGoods"] = "Axe_gun"; }, "the axe is never sold"},
            {"shop.json", [](auto& j) { j["goods"][At(j, "Hay")]["nameGoods"] = "Piano"; }, "nameGoods \"Piano\" is no placeable object kind"},
            {"shop.json", [](auto& j) { j["goods"][At(j, "Carrot")]["nameGoods"] = "carrot"; }, "nameGoods \"carrot\" is no crop"},
            {"shop.json", [](auto& j) { j["goods"][At(j, "Onion")]["pricePeriod"] = {9, 5}; }, "pricePeriod low price is above the high price"},
            {"shop.json", [](auto& j) { j["goods"][At(j, "Tyre")]["typegood"] = "Food"; }, "typegood must be Ammo, Vegetables, Weapon or Interactible"},
            {"shop.json", [](auto& j) { j["goods"].erase(At(j, "Potato")); }, "content/shop.json: goods has no Vegetables entry for Potato"},
            {"garden.json", [](auto& j) { j["beds"]["Onion"]["harvestPoints"] = 11; }, "content/garden.json: beds.Onion.harvestPoints must be between 6 and 10"},
            {"garden.json", [](auto& j) { j["beds"]["Tomato"]["boughtAtStart"] = false; }, "content/garden.json: beds must give a new game at least one bed"},
            {"garden.json", [](auto& j) { j["beds"]["Carrot"]["shape"] = "Star"; }, "content/garden.json: beds.Carrot.shape must be Sphere"},
        },
        [](const ContentFile& f) {
            // Picks the loader by file name: whatever is not the shop file is read as garden data,
            // so a case for a third file would need a branch of its own.
            if (f.name() == "shop.json") GoodsData::FromContent(f);
            else GardenData::FromContent(f);
        });
}

TEST(CatalogueContent, TheShippedCatalogueSellsEveryCropWeaponButTheAxeAndObjectKind) {
    hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
    const GoodsData d = GoodsData::FromContent(ContentFile::Open("shop.json"));
    for (WeaponName w : kAllWeapons) {
        bool ammo = false, gun = false;
        for (const auto& g : d.goods) {
            // The type is tested first, so WeaponOf is asked only for goods of that type. The
            // flags gather over the whole list, and one matching good is enough.
            ammo |= g.typegood == Typegood::Ammo && g.WeaponOf() == w;
            gun |= g.typegood == Typegood::Weapon && g.WeaponOf() == w;
        }
        // Works in both directions: a weapon missing from the shop fails, and so does an axe that
        // is on sale.
        EXPECT_EQ(gun, w != WeaponName::Axe) << EnumName(w);
        EXPECT_EQ(ammo, w != WeaponName::Axe) << EnumName(w);
    }
    for (TypeInteractible k : kAllInteractibles) {
        bool sold = false;
        for (const auto& g : d.goods) sold |= g.typegood == Typegood::Interactible && g.ObjectOf() == k;
        EXPECT_TRUE(sold) << EnumName(k);
    }
    const GoodData* shells = nullptr;
    // The pointer refers into the loaded list, which is const and lives to the end of the test.
    for (const auto& g : d.goods)
        if (g.nameGoods == "ShotGun_ammo") shells = &g;
    ASSERT_NE(shells, nullptr);
    EXPECT_EQ(shells->unitsPerPurchase, 20);
    EXPECT_EQ(static_cast<int>(shells->pricePeriod.x), 150);
    EXPECT_EQ(d.Crop(VegetablesType::Tomato)->price, 300);
}

}  // namespace
