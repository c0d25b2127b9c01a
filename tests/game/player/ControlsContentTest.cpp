/*
 * Checks how the player and weapon settings are read from their JSON content files into PlayerData
 * and WeaponsData. One test spoils a setting per row and expects a refusal that names the file and
 * the field. The other reads the files of the source tree's content folder as they are and looks
 * at the values that come out, layer masks among them.
 */
#include "engine/core/Resources.h"
#include "game/content/ContentFile.h"
#include "game/player/PlayerData.h"
#include "game/weapons/WeaponData.h"
#include "tests/game/content/RefusedEdits.h"

#include <gtest/gtest.h>


namespace {

TEST(ControlsContent, FaultsNameTheFileAndTheField) {
    // Each row holds the file, an edit to its parsed JSON and the expected message. Some messages
    // stop before the upper limit, which leaves that number open. The playerLayer row relies on
    // layer 0 being a ground layer in the real content.
    ExpectEachRefused(
        {
            {"player.json", [](auto& j) { j["controller"]["groundLayers"] = {0, 40}; }, "content/player.json: controller.groundLayers must hold layer numbers from 0 to 31"},
            {"player.json", [](auto& j) { j["controller"]["playerLayer"] = 0; }, "content/player.json: controller.playerLayer must not be one of the groundLayers"},
            {"player.json", [](auto& j) { j["controller"]["gravity"] = 5; }, "content/player.json: controller.gravity must be between -100 and -0.1"},
            {"player.json", [](auto& j) { j["controller"]["landingClip"] = "thud"; }, "content/player.json: controller.landingClip must name one of the game's sounds"},
            {"player.json", [](auto& j) { j["controller"]["topClamp"] = 95; }, "content/player.json: controller.topClamp must be between 0 and 89"},
            {"player.json", [](auto& j) { j["views"]["aim"].erase("shoulderOffset"); }, "content/player.json: views.aim.shoulderOffset is missing"},
            {"player.json", [](auto& j) { j["input"]["touchDetectMode"] = "Middle"; }, "content/player.json: input.touchDetectMode must be FirstTouch, LastTouch or All (got Middle)"},
            {"weapons.json", [](auto& j) { j["Uzi"]["shootClip"] = "bang"; }, "content/weapons.json: Uzi.shootClip must name one of the game's sounds (got bang)"},
            {"weapons.json", [](auto& j) { j["effects"]["hits"] = nlohmann::json::array(); }, "content/weapons.json: effects.hits"},
            {"weapons.json", [](auto& j) { j["effects"]["hits"][1]["maxSpeed"] = 0.1; }, "content/weapons.json: effects.hits[1].maxSpeed must be between 0.8 and"},
            {"weapons.json", [](auto& j) { j["effects"]["hitLifetime"] = 0; }, "content/weapons.json: effects.hitLifetime must be between 1e-06 and"},
        },
        [](const ContentFile& f) {
            // The rows mix two files, so the reader is picked by file name; anything but
            // weapons.json goes to the player's.
            if (f.name() == "weapons.json") WeaponsData::FromContent(f);
            else PlayerData::FromContent(f);
        });
}

TEST(ControlsContent, LayerListsBecomeMasks) {
    // The root is set before Open, which is given bare file names.
    hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
    const PlayerData p = PlayerData::FromContent(ContentFile::Open("player.json"));
    EXPECT_EQ(p.controller.groundLayers, 1u);
    // Layer n becomes bit n, so layers 0, 8 and 9 give 1 + 256 + 512 = 769. Layer numbers from 0
    // to 31 thus fit a mask of 32 bits.
    EXPECT_EQ(p.controller.aimLayers, (1u << 0) | (1u << 8) | (1u << 9));
    EXPECT_EQ(p.controller.footstepClips, std::vector<std::string>{"footstep"});
    EXPECT_EQ(p.input.touchDetectMode, TouchDetectMode::FirstTouch);
    EXPECT_LT(p.aimView.distance, p.normalView.distance) << "the aiming view is the closer one";
    const WeaponsData w = WeaponsData::FromContent(ContentFile::Open("weapons.json"));
    EXPECT_EQ(w.Of(WeaponName::Axe).shootClip, "axe_swing");
    EXPECT_EQ(w.effects.hits.size(), 2u);
}

}  // namespace
