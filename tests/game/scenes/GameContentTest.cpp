/*
 * Checks that the shipped content loads with a sensible clock, and that a faulty file makes
 * GameContent::Load throw a ContentError naming the file and the field. Each faulty case gets a
 * temporary copy of the content folder, spoils one file in it and loads from there. The content
 * root is shared by the whole process, so ContentDir points it at the copy and puts it back when
 * destroyed, and only one ContentDir may exist at a time.
 */
#include "engine/core/Resources.h"
#include "game/content/ContentFile.h"
#include "game/scenes/GameContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// A copy of the shipped content with one file replaced.
struct ContentDir {
    // The process id keeps test programs running side by side out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("hf-content-" + std::to_string(::getpid()));
    ContentDir() {
        // Clears what an interrupted run with the same id may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (auto& f : fs::directory_iterator(HF_SOURCE_DIR "/content")) fs::copy(f.path(), dir / f.path().filename());
        hf::Resources::SetContentRoot(dir.string());
    }
    ~ContentDir() {
        // The root goes back before the folder is deleted, so it never names a folder that is
        // gone.
        hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
        fs::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it. Opening it empties the file first, so the new text replaces the old.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};
}  // namespace

TEST(GameContent, ShippedContentLoads) {
    // Set here as well, so the test doesn't depend on what ran before it.
    hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
    const GameContent c = GameContent::Load();
    EXPECT_GT(c.clock.dayDuration, 0.f);
    EXPECT_LT(c.clock.startOfDawnInHours, 12.f);
    EXPECT_GT(c.clock.startOfNightInHours, 12.f);
}

namespace {
// quests.json with one quest "q" of one task.
std::string Quests(const std::string& task) {
    // All but the task is fixed and well formed, so a complaint can only be about the task. The
    // quest's own id is "q", which the duplicate-id case uses again for its task.
    return R"({"rows":3,"defaultRewardSprite":"coins","quests":[{"id":"q","taskList":[)" + task +
           R"(],"reward":{"rewardDescription":"r","typeReward":"MoneyReward","countReward":5}}]})";
}
}  // namespace

TEST(GameContent, AFaultyFileStopsStartUpNamingTheFileAndField) {
    const std::string clockOk = R"({"dayDuration":514,"nightDuration":432,"speedDuration":60,"startOfNightInHours":20,"startOfDawnInHours":6,"startTime":8})";
    // The app.json texts use the delimiter j because one of them contains a bracket followed by a
    // quote, which would end a plain raw string early.
    struct Case {
        const char* file;
        // An empty text stands for a file that doesn't exist.
        std::string text;
        // Only the start of the expected message after the path, so a case may leave off the tail,
        // such as the "(got -1)" part.
        const char* message;
    } cases[] = {
        {"clock.json", R"({"dayDuration":-1,"nightDuration":432,"speedDuration":60,"startOfNightInHours":20,"startOfDawnInHours":6,"startTime":8})",
         "dayDuration must be between 5 and 86400 (got -1)"},
        // As floats, 1e-300 is a zero-length day and 1e300 an endless one; 1e400 is past a double.
        {"clock.json", R"({"dayDuration":1e-300,"nightDuration":432,"speedDuration":60,"startOfNightInHours":20,"startOfDawnInHours":6,"startTime":8})",
         "dayDuration must be between 5 and 86400"},
        {"clock.json", R"({"dayDuration":514,"nightDuration":1e300,"speedDuration":60,"startOfNightInHours":20,"startOfDawnInHours":6,"startTime":8})",
         "nightDuration must be between 5 and 86400"},
        {"clock.json", R"({"dayDuration":1e400,"nightDuration":432,"speedDuration":60,"startOfNightInHours":20,"startOfDawnInHours":6,"startTime":8})",
         "not valid JSON"},
        {"clock.json", R"({"dayDuration":514,"speedDuration":60,"startOfNightInHours":20,"startOfDawnInHours":6,"startTime":8})",
         "nightDuration is missing"},
        {"clock.json", R"({"dayDuration":"fast","nightDuration":432,"speedDuration":60,"startOfNightInHours":20,"startOfDawnInHours":6,"startTime":8})",
         "dayDuration must be a number"},
        {"clock.json", R"({"dayDuration":514,"nightDuration":432,"speedDuration":60,"startOfNightInHours":10,"startOfDawnInHours":6,"startTime":8})",
         "startOfNightInHours must be between"},
        {"clock.json", "{ not json", "not valid JSON"},
        {"clock.json", "", "the file is missing"},
        {"app.json", R"j({"gameTitle":"Harrowfield","privacyPolicyUrl":"javascript:alert(1)"})j",
         "privacyPolicyUrl must be an https address"},
        {"app.json", R"j({"gameTitle":"Harrowfield","privacyPolicyUrl":"https://a.example","storePageUrl":"file:///etc/passwd"})j",
         "storePageUrl must be an https address"},
        // A quest nothing can finish would hold up every quest after it.
        {"quests.json", Quests(R"({"id":"t","typeTask":"HeadShots","subTask":"HeadShot","taskCount":3,"description1":"a","description2":"b"})"),
         "quests[0].taskList[0].typeTask HeadShots has no progress source"},
        {"quests.json", Quests(R"({"id":"t","typeTask":"Vegetables","subTask":"Revolver","taskCount":3,"description1":"a","description2":"b"})"),
         "quests[0].taskList[0].subTask Revolver is no crop"},
        {"quests.json", Quests(R"({"id":"t","typeTask":"BuyAmmo","subTask":"ammoRevolver","taskCount":1,"description1":"a","description2":""})"),
         "quests[0].taskList[0].subTask ammoRevolver is no weapon"},
        {"quests.json", Quests(R"({"id":"q","typeTask":"Kills","subTask":"Zombie","taskCount":3,"description1":"a","description2":"b"})"),
         "quests[0].taskList[0].id is used twice (q)"},
        // The windows the game opens by name must lead to templates it has, or the start screen
        // would wait for them for ever.
        {"ResourcesMap.json", R"({"UiWindowsManager": "ui/UiWindowsManager", "LicenseAgreementWindow": "ui/LicenseAgreementWindow"})",
         "PauseWindow is missing"},
        {"ResourcesMap.json", R"({"UiWindowsManager": "ui/UiWindowsManager", "LicenseAgreementWindow": "ui/Nowhere", "PauseWindow": "ui/PauseWindow"})",
         "LicenseAgreementWindow leads to ui/Nowhere, which is no template of the game"},
        {"ResourcesMap.json", R"({"UiWindowsManager": ["ui/UiWindowsManager"]})", "UiWindowsManager must be a text path"},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so one case's broken file can't reach the next.
        ContentDir dir;
        if (std::string(c.file) != "clock.json") dir.Write("clock.json", clockOk);
        if (c.text.empty()) fs::remove(dir.dir / c.file);
        else dir.Write(c.file, c.text);
        try {
            GameContent::Load();
            // Reached only when Load accepts the file; the loop then goes on with the other cases.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& e) {
            // Named in the content folder that was given, where the player can find it.
            const std::string want = (dir.dir / c.file).string() + ": " + c.message;
            // rfind with position 0 gives 0 only if the message begins with the wanted text, so
            // the path must come first.
            EXPECT_EQ(std::string(e.what()).rfind(want, 0), 0u) << e.what();
        }
    }
}
