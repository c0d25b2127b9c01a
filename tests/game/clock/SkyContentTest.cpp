/*
 * Checks the readers of the sky and animal content, and the hour curves the sky content uses. The
 * first test breaks one field of a shipped file at a time and expects a refusal that names the
 * file and the field. The second builds a small curve from inline JSON and samples it around the
 * whole day.
 */
#include "engine/core/Resources.h"
#include "game/animals/AnimalsData.h"
#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"
#include "game/content/HourCurve.h"
#include "game/content/SkyData.h"
#include "tests/game/content/RefusedEdits.h"

#include <gtest/gtest.h>

#include <string>

TEST(SkyContent, AFaultInTheSkyOrTheAnimalsStopsStartUpNamingFileAndField) {
    // Some faults lie between fields rather than in one: a sunrise at 11.8 and a sunset at 12.2
    // are each plain hours but only 0.4 h apart. The pushed nest is a fourth one, since the
    // shipped file has to pass with exactly three.
    ExpectEachRefused(
        {
            {"sky.json", [](auto& j) { j["suncurve"][2]["hour"] = 6.0; }, "suncurve[2].hour must be later than the key before it"},
            {"sky.json", [](auto& j) { j["fogCurve"][0]["value"] = 1.5; }, "fogCurve[0].value must be between 0 and 1"},
            {"sky.json", [](auto& j) { j["skyColor"][1]["hour"] = 24; }, "skyColor[1].hour must be between 0 and"},
            {"sky.json", [](auto& j) { j["path"]["sunset"] = 12.2; j["path"]["sunrise"] = 11.8; }, "path.sunset must leave at least an hour"},
            {"sky.json", [](auto& j) { j["flare"]["glows"] = nlohmann::json::array(); }, "flare.glows must hold at least 1 entries"},
            {"animals.json", [](auto& j) { j["dog"]["waitMax"] = 1; }, "dog.waitMax must be between 3 and 600"},
            {"animals.json", [](auto& j) { j["dog"]["bark"] = "/tmp/bark.wav"; }, "dog.bark must name one of the game's sounds"},
            {"animals.json", [](auto& j) { j["chickens"]["nests"].push_back({48, 0, -4}); }, "chickens.nests must hold exactly three nests"},
        },
        [](const ContentFile& f) {
            // Chooses the reader by file name; a case for a third file needs its own branch here,
            // or it would be read as animals.
            if (f.name() == "sky.json") SkyData::FromContent(f);
            else AnimalsData::FromContent(f);
        });
}

// Midnight lies between the evening's last key and the morning's first, so the night must blend
// across it rather than jump at 00:00.
TEST(HourCurve, BlendsAcrossMidnightFromTheLastKeyToTheFirst) {
    const ContentFile file("curve.json", nlohmann::json::parse(R"({"c": [{"hour": 6, "value": 0}, {"hour": 18, "value": 1}]})"));
    const HourCurve curve = HourCurve::Numbers(ContentNode(file, "c"), 0.0, 1.0);
    // From 18:00 to 06:00 is 12 h, falling from 1 to 0: 21:00 is 3/12 of the way, giving 0.75, and
    // 03:00 is 9/12, giving 0.25. Hours outside the day wrap, so 27 reads as 3 and -3 as 21.
    struct {
        float hour, value;
    } cases[] = {{6.f, 0.f}, {12.f, 0.5f}, {18.f, 1.f}, {0.f, 0.5f}, {3.f, 0.25f}, {21.f, 0.75f}, {27.f, 0.25f}, {-3.f, 0.75f}};
    for (const auto& c : cases) EXPECT_NEAR(curve.Number(c.hour), c.value, 1e-5f) << c.hour;
}
