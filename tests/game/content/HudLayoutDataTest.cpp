/*
 * Parses a two-place HUD layout and checks the values read from it, then breaks one field at a
 * time and checks the refusal. Layout supplies the valid JSON and Read turns it into
 * HudLayoutData, throwing ContentError on a fault. Both tests start from the same layout, so a
 * change to it affects the accepted values and the messages alike.
 */
#include "game/content/ContentFile.h"
#include "game/content/HudLayoutData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Parsed anew on each call, so a case can edit its copy without spoiling the next one.
nlohmann::json Layout() {
    return nlohmann::json::parse(R"({
      "safeMargin": [20, 12],
      "notch": { "aspect": 2.0, "margin": 44 },
      "touch": { "heightInches": 3.0, "maxScale": 1.1 },
      "text": { "outline": [0, 0, 0, 0.8] },
      "places": [
        { "id": "a", "anchor": "topLeft", "offset": [0, 0], "size": [100, 50] },
        { "id": "b", "anchor": "bottomRight", "size": [60, 60], "touch": true, "over": ["a"] }
      ]
    })");
}

// The ContentFile is a temporary that is gone when this returns, so the result must not lean on
// it.
HudLayoutData Read(const nlohmann::json& j) { return HudLayoutData::FromContent(ContentFile("hud_layout.json", j)); }

}  // namespace

TEST(HudLayoutData, ReadsAnchorsOffsetsAndWhatMayOverlap) {
    const HudLayoutData d = Read(Layout());
    ASSERT_EQ(d.places.size(), 2u);
    // Anchors are fractions of the screen with y counted upward: topLeft is (0, 1) and bottomRight
    // is (1, 0).
    EXPECT_EQ(d.places[0].anchor, glm::vec2(0.f, 1.f));
    EXPECT_EQ(d.places[1].anchor, glm::vec2(1.f, 0.f));
    EXPECT_EQ(d.places[1].offset, glm::vec2(0.f));  // an offset left out is none
    EXPECT_TRUE(d.places[1].touch);
    // Only b lists a in its "over", yet the permission holds in either order. An id the layout
    // does not know gives false rather than an error.
    EXPECT_TRUE(d.MayOverlap("a", "b"));
    EXPECT_TRUE(d.MayOverlap("b", "a"));
    EXPECT_FALSE(d.MayOverlap("a", "c"));
    // 16:9 is about 1.78, under the notch aspect of 2.0, so the plain margin applies. 19.5:9 is
    // about 2.17, so the notch's 44 is added to the side margin: 20 + 44 = 64, with the 12
    // unchanged.
    EXPECT_EQ(d.Margin(16.f / 9.f), glm::vec2(20.f, 12.f));
    EXPECT_EQ(d.Margin(19.5f / 9.f), glm::vec2(64.f, 12.f));  // a phone's cut-out
}

TEST(HudLayoutData, AFaultIsNamedWithItsPlace) {
    // A braced list assigned to the JSON becomes an array, even with one element as in {100}; it
    // would become an object only if every element were itself a pair beginning with a text.
    const struct {
        std::function<void(nlohmann::json&)> edit;
        const char* message;
    } cases[] = {
        {[](nlohmann::json& j) { j["places"][0]["anchor"] = "middle"; }, "places[0].anchor must be one of topLeft, top, topRight"},
        {[](nlohmann::json& j) { j["places"][1]["id"] = "a"; }, "places[1].id places \"a\" a second time"},
        {[](nlohmann::json& j) { j["places"][1]["over"] = {"nowhere"}; }, "places[1].over names \"nowhere\", which the layout does not place"},
        {[](nlohmann::json& j) { j["places"][0]["size"] = {0, 50}; }, "places[0].size[0] must be between 1 and 2000"},
        {[](nlohmann::json& j) { j["places"][0]["size"] = {100}; }, "places[0].size must hold at least 2 entries"},
        {[](nlohmann::json& j) { j["places"] = nlohmann::json::array(); }, "places must hold at least 1 entries"},
        {[](nlohmann::json& j) { j["touch"]["maxScale"] = 3; }, "touch.maxScale must be between 1 and 1.5"},
        {[](nlohmann::json& j) { j["safeMargin"] = {20, 500}; }, "safeMargin[1] must be between 0 and 200"},
        {[](nlohmann::json& j) { j["free"] = {"a"}; }, "free[0] \"a\" is placed, so it cannot also place itself"},
    };
    for (const auto& c : cases) {
        nlohmann::json j = Layout();
        c.edit(j);
        try {
            Read(j);
            ADD_FAILURE() << "accepted: " << j.dump();
        } catch (const ContentError& e) {
            // Looks for a part of the message, since the table leaves out the file name and cuts
            // some texts short.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
