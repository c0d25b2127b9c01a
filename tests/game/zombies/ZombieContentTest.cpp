/*
 * Checks how the zombie and wave content becomes game data: the shipped files give the expected
 * values, nights past the list go on growing, and a broken field is reported by file and path.
 * Read parses a shipped file and Load passes both documents to ZombiesData::FromContent. Since
 * loading takes JSON already in memory, the fault test can spoil its own copies and leave the
 * files alone.
 */
#include "engine/core/Resources.h"
#include "game/content/ContentFile.h"
#include "game/zombies/ZombieContent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

nlohmann::json Read(const char* name) {
    // The root is built from HF_SOURCE_DIR, so the tests find the content whatever directory they
    // are run from.
    hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
    return nlohmann::json::parse(*hf::Resources::LoadText(name));
}

// The names given to ContentFile come back in the fault messages as "content/zombies.json" and
// "content/waves.json", so they must agree with the table of expected texts below.
ZombiesData Load(const nlohmann::json& zombies, const nlohmann::json& waves) {
    return ZombiesData::FromContent(ContentFile("zombies.json", zombies), ContentFile("waves.json", waves));
}

TEST(ZombieContent, TheGameHasItsKindsAndThirtyNights) {
    const ZombiesData d = Load(Read("zombies.json"), Read("waves.json"));
    const ZombieKind* walker = d.Kind("walker");
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->data.health, 100);
    EXPECT_EQ(walker->data.runSpeed, 2.8f);
    // The order of this list matters: the wave manager holds its last template back until night 5.
    EXPECT_EQ(d.Kind(d.enemyTemplates.back())->name, "brute");
    EXPECT_TRUE(d.Kind(d.bossTemplates[0])->boss);
    EXPECT_FALSE(walker->boss);
    EXPECT_EQ(d.firstBattle.Total(), 11);
    EXPECT_EQ(d.Kind(d.firstBattle.kind)->data.health, 150);
    EXPECT_EQ(d.waves.nights.size(), 31u) << "nights 1 to 30, position 0 unused";
    ASSERT_EQ(d.bossDeathClips[0].events.size(), 2u);
    EXPECT_EQ(d.bossDeathClips[0].events[0].name, "Die1Stet");
}

TEST(ZombieContent, NightsPastTheListKeepGrowing) {
    const WavesData waves = Load(Read("zombies.json"), Read("waves.json")).waves;
    // Position 0 is unused, so the last index is also a night number: 31 entries make it 30.
    const int last = static_cast<int>(waves.nights.size()) - 1;
    EXPECT_EQ(waves.ForNight(last).fullcountOfWave, waves.nights.back().fullcountOfWave);
    WaveData previous = waves.ForNight(last);
    for (int n = last + 1; n <= last + 60; ++n) {
        const WaveData w = waves.ForNight(n);
        // Wave size and health must rise every night, while the field count and the bosses may
        // stay level, the field count because it has a cap.
        EXPECT_GT(w.fullcountOfWave, previous.fullcountOfWave) << "night " << n;
        EXPECT_GE(w.countOnField, previous.countOnField) << "night " << n;
        EXPECT_LE(w.countOnField, waves.countOnFieldMax) << "night " << n;
        EXPECT_GT(w.Xhealth, previous.Xhealth) << "night " << n;
        EXPECT_GE(w.countofBoos, previous.countofBoos) << "night " << n;
        EXPECT_TRUE(w.isHasBoss) << "night " << n;
        previous = w;
    }
    // Thirty nights past the list the cap must be reached exactly; staying below it would satisfy
    // the loop above but not this.
    EXPECT_EQ(waves.ForNight(last + 30).countOnField, waves.countOnFieldMax);
}

TEST(ZombieContent, FaultsNameTheFileAndTheField) {
    // Each case breaks one field and gives the whole message expected. Paths count from 0 but
    // nights from 1, so nights[2] has to be night 3.
    struct {
        std::function<void(nlohmann::json& zombies, nlohmann::json& waves)> spoil;
        const char* message;
    } cases[] = {
        {[](auto& z, auto&) { z["kinds"][0]["runSpeed"] = -1; }, "content/zombies.json: kinds[0].runSpeed must be between 1e-06 and 50 (got -1)"},
        {[](auto& z, auto&) { z["kinds"][1]["look"]["posture"] = "flying"; },
         "content/zombies.json: kinds[1].look.posture must be upright or crawl (got flying)"},
        {[](auto& z, auto&) { z["kinds"][0]["findTargetDistance"] = 1; },
         "content/zombies.json: kinds[0].findTargetDistance must not be less than attackDistance"},
        {[](auto& z, auto&) { z["enemyTemplates"].push_back("ghoul"); }, "content/zombies.json: enemyTemplates names an unknown kind: ghoul"},
        {[](auto& z, auto&) { z["enemyTemplates"].push_back("butcher"); }, "content/zombies.json: enemyTemplates names a boss: butcher"},
        {[](auto& z, auto&) { z["bossTemplates"] = {"butcher"}; },
         "content/zombies.json: bossTemplates must be a list of at least 2 kind names"},
        {[](auto& z, auto&) { z["firstBattle"]["kind"] = "ghoul"; }, "content/zombies.json: firstBattle.kind names an unknown kind: ghoul"},
        {[](auto& z, auto&) { z["bossDeathClips"][0]["die2"] = 0.1; }, "content/zombies.json: bossDeathClips[0].die2 must come after die1"},
        {[](auto&, auto& w) { w["nights"][2]["night"] = 7; }, "content/waves.json: nights[2].night must be 3: nights count up from 1"},
        {[](auto&, auto& w) { w["nights"][0]["timeBetweenSpawn"] = {3, 1}; },
         "content/waves.json: nights[0].timeBetweenSpawn must be a shortest pause > 0 and a longest one not shorter"},
        {[](auto&, auto& w) { w["laterNights"].erase("zombiesPerNight"); }, "content/waves.json: laterNights.zombiesPerNight is missing"},
    };
    for (auto& c : cases) {
        // Both files are read afresh for each case, or a fault left by an earlier case could be
        // the one reported.
        nlohmann::json zombies = Read("zombies.json"), waves = Read("waves.json");
        c.spoil(zombies, waves);
        try {
            Load(zombies, waves);
            ADD_FAILURE() << "no fault for: " << c.message;
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
