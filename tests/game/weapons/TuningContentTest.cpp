/*
 * Holds a table of single edits to the weapon, crop and player content, each paired with the
 * message its refusal must give. A row names a file, changes one field of its JSON, and states the
 * text expected, which starts with the file and the path of the field. ExpectEachRefused gets the
 * table along with a loader that picks the parser by file name.
 */
#include "engine/core/Resources.h"
#include "game/content/ContentFile.h"
#include "game/player/CropData.h"
#include "game/player/PlayerData.h"
#include "game/weapons/WeaponData.h"
#include "tests/game/content/RefusedEdits.h"

#include <gtest/gtest.h>


namespace {

TEST(TuningContent, FaultsNameTheFileAndTheField) {
    // Rows such as the Pistol's stop after "between 1 and", so they leave the upper limit
    // unstated, while the AKM row spells out both limits and the refused value.
    ExpectEachRefused(
        {
            {"weapons.json", [](auto& j) { j["Uzi"]["weaponType"] = "laser"; }, "content/weapons.json: Uzi.weaponType must be melee or range (got laser)"},
            {"weapons.json", [](auto& j) { j["Pistol"]["capacityMagazine"] = 0; }, "content/weapons.json: Pistol.capacityMagazine must be between 1 and"},
            {"weapons.json", [](auto& j) { j["AKM"]["shootDelay"] = 0; }, "content/weapons.json: AKM.shootDelay must be between 1e-06 and 60 (got 0)"},
            {"weapons.json", [](auto& j) { j.erase("Revolver"); }, "content/weapons.json: Revolver is missing"},
            {"weapons.json", [](auto& j) { j["dropAmmo"][1]["weaponName"] = "Axe"; }, "content/weapons.json: dropAmmo[1].weaponName must name a ranged weapon"},
            {"weapons.json", [](auto& j) { j["ShotGun"]["recoilx"] = {1}; }, "content/weapons.json: ShotGun.recoilx must be a list of 2 numbers"},
            {"weapons.json", [](auto& j) { j["effects"]["blood"]["red"] = {1.2, 0, 0}; }, "content/weapons.json: effects.blood.red must hold numbers from 0 to 1"},
            {"weapons.json", [](auto& j) { j["effects"]["blood"].erase("green"); }, "content/weapons.json: effects.blood.green is missing"},
            {"crops.json", [](auto& j) { j.erase("Carrot"); }, "content/crops.json: Carrot is missing"},
            {"crops.json", [](auto& j) { j["Onion"]["healPoints"] = -3; }, "content/crops.json: Onion.healPoints must be between 0 and"},
            {"player.json", [](auto& j) { j["body"]["height"] = 0.5; }, "content/player.json: body.height must be between 0.7 and 4"},
            {"player.json", [](auto& j) { j["startHealth"] = 0; }, "content/player.json: startHealth must be between 1 and"},
        },
        [](const ContentFile& f) {
            // A name other than the first two falls through to PlayerData, so rows for a further
            // file need their own branch here.
            if (f.name() == "weapons.json") WeaponsData::FromContent(f);
            else if (f.name() == "crops.json") CropsData::FromContent(f);
            else PlayerData::FromContent(f);
        });
}

}  // namespace
