/*
 * Checks that the shipped teammates content loads with a cast fit for the first days, and that a
 * broken value is refused with a message naming the file and the field. The fault cases start from
 * the shipped file and spoil one value, so they also rely on that file being valid and holding at
 * least four teammates.
 */
#include "engine/core/Resources.h"
#include "game/content/ContentFile.h"
#include "game/teammates/TeamMateData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

TEST(TeammatesContent, FaultsNameTheFileAndTheField) {
    struct {
        std::function<void(nlohmann::json&)> edit;
        const char* message;
    } cases[] = {
        {[](auto& j) { j["cast"][2]["employeeName"] = "Nell"; }, "content/teammates.json: cast[2].employeeName \"Nell\" names two teammates"},
        {[](auto& j) { j["cast"][0]["typeTeammate"] = "guard"; }, "content/teammates.json: cast[0].typeTeammate must be bodyGuard or farmer"},
        {[](auto& j) { j["cast"][1]["look"]["hatShape"] = "crown"; }, "content/teammates.json: cast[1].look.hatShape must be straw, cap or none"},
        {[](auto& j) { j["cast"][3]["dayUnblock"] = 0; }, "content/teammates.json: cast[3].dayUnblock must be between 1 and"},
        {[](auto& j) { j["cast"] = nlohmann::json::array(); }, "content/teammates.json: cast must hold at least 1"},
        {[](auto& j) { j["states"]["IdleShopState"]["waittime"] = {8, 3}; }, "content/teammates.json: states.IdleShopState.waittime must be [min, max]"},
        {[](auto& j) { j["rifle"]["shotPoint"] = 1.5; }, "content/teammates.json: rifle.shotPoint must be between 0 and 1"},
        {[](auto& j) { j["route"].erase("exitPoint2"); }, "content/teammates.json: route.exitPoint2 is missing"},
    };
    hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
    for (const auto& c : cases) {
        // Parsed anew for each case, so an edit cannot leak into the next one.
        nlohmann::json j = nlohmann::json::parse(*hf::Resources::LoadText("teammates.json"));
        c.edit(j);
        try {
            TeamMatesData::FromContent(ContentFile("teammates.json", j));
            // Reached only when FromContent accepts the broken value.
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const ContentError& e) {
            // A substring is enough, so a case may stop early, as the dayUnblock one does before
            // its upper limit.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(TeammatesContent, TheShippedCastTakesItsTurnsFromDayTwo) {
    hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
    const TeamMatesData d = TeamMatesData::FromContent(ContentFile::Open("teammates.json"));
    // Stops the test here if the cast is too short, before it is indexed below.
    ASSERT_GE(d.cast.size(), 4u);
    // Day 2's candidate is index 1 and day 3's index 2: a farmer, then a bodyguard, both for hire then.
    EXPECT_EQ(d.cast[1].typeTeammate, TypeTeammate::farmer);
    EXPECT_LE(d.cast[1].dayUnblock, 2);
    EXPECT_EQ(d.cast[2].typeTeammate, TypeTeammate::bodyGuard);
    EXPECT_LE(d.cast[2].dayUnblock, 3);
    // Both stopping distances must be smaller than the talking radius, or a teammate could halt
    // with the player out of reach.
    EXPECT_GT(d.recuitRadius, d.fightStoppingDistance) << "a hired hand standing by can be talked to";
    EXPECT_GT(d.recuitRadius, d.collectStoppingDistance);
}
