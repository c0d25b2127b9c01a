/*
 * Sets up one run of the game on the engine and decides where its leaderboards live. Boot points
 * the saves at the given store, registers templates and scenes and fills the service container,
 * then reads services back from it to choose the board and show a startup notice. The subscription
 * and debug entries it makes are kept as members, because they must outlast the call.
 */
#include "game/HarrowfieldGame.h"

#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/board/BoardConnection.h"
#include "engine/board/SqliteBoardStore.h"
#include "engine/core/Log.h"
#include "engine/services/AdService.h"
#include "engine/services/OperatingSystem.h"
#include "game/audio/SoundRecipes.h"
#include "game/scenes/GameContent.h"
#include "game/core/PauseManager.h"
#include "game/core/ProjectInstaller.h"
#include "game/core/SaveData.h"
#include "game/scenes/Scenes.h"
#include "game/services/OnlineLeaderBoard.h"
#include "game/ui/StartupNoticeBanner.h"

#include <cstdlib>
#include <filesystem>

void HarrowfieldGame::Boot(hf::Runtime& runtime, hf::PreferenceStore& store) {
    SaveData::Use(store);
    Scenes::RegisterTemplates();
    Scenes::RegisterAll(runtime.scenes());
    ProjectInstaller().InstallBindings(runtime.services());
    // Starts from the current settings, so only the title and body change.
    hf::AdSettings ads = hf::AdService::settings();
    ads.title = GameContent::Get().app.houseAdTitle;
    ads.body = GameContent::Get().app.houseAdBody;
    hf::AdService::SetSettings(std::move(ads));
    ChooseBoard(runtime.services());
    if (const auto* notice = runtime.services().Resolve<hf::StartupNotice>(); notice && !notice->text.empty())
        StartupNoticeBanner::Build(runtime.scenes().Persistent())->Show(notice->text);

    // A run that ended paused must not start frozen.
    firstScene_ = runtime.scenes().onActiveSceneChanged.Subscribe([this](const std::string&) {
        // Only a full stop is undone; a slowed scale such as 0.5 stays as it is.
        if (hf::Time::Current().timeScale == 0.f) hf::Time::Current().timeScale = 1.f;
        // One shot: later scene changes leave a stopped clock alone.
        firstScene_.Reset();
    });

    // Boot is called for each run, so the entry of the run before goes first; it points at that
    // run's services.
    states_.clear();
    hf::Services* services = &runtime.services();
    states_.emplace_back("PauseManager", [services] {
        // Looked up at each dump, so without a PauseManager the entry still answers, with false
        // and 1.
        auto* pause = services->Resolve<PauseManager>();
        return nlohmann::json{{"IsPause", pause && pause->IsPause()}, {"_prevScale", pause ? pause->prevScale() : 1.f}};
    });
}

// HARROWFIELD_BOARD names a board server for any run; content/app.json's address serves window runs
// only. Without one, a window run keeps its boards in a file beside the saves and the simulator
// keeps them in the process, so its runs repeat. Only runs with a save folder keep their session.
void HarrowfieldGame::ChooseBoard(hf::Services& services) {
    const auto* saves = services.Resolve<hf::SaveFolder>();
    // An empty folder means there is nowhere to save, which the checks below rely on.
    const std::filesystem::path folder = saves ? saves->path : std::string();
    const char* env = std::getenv("HARROWFIELD_BOARD");
    // A variable set to nothing counts as unset.
    std::string address = env && *env ? env : "";
    if (address.empty() && !hf::OperatingSystem::IsHeadless()) address = GameContent::Get().app.boardAddress;
    if (!address.empty() && address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0) {
        hf::Log::Warning("HARROWFIELD_BOARD must be an http or https address; the boards stay on this device: " + address);
        address.clear();
    }
    if (!address.empty()) {
        OnlineLeaderBoard::UseConnection(std::make_unique<hf::HttpBoardConnection>(address), std::make_unique<hf::HttpBoardConnection>(address));
        if (!folder.empty()) OnlineLeaderBoard::KeepSession(address, (folder / "board-token").string());
        return;
    }
    if (folder.empty()) return;
    try {
        // The store is opened first, so if that throws, neither the connection nor the session has
        // been touched.
        auto store = std::make_shared<hf::SqliteBoardStore>((folder / "boards.sqlite3").string());
        OnlineLeaderBoard::UseConnection(std::make_unique<hf::EmbeddedBoardConnection>(std::make_shared<hf::BoardService>(store)));
        OnlineLeaderBoard::KeepSession(OnlineLeaderBoard::EmbeddedAddress);
    } catch (const hf::BoardStoreError& e) {
        hf::Log::Warning(std::string("the boards on this device are kept for this run only: ") + e.what());
    }
}

std::string HarrowfieldGame::EntryScene() const { return Scenes::Startup; }

std::vector<hf::AudioRecipe> HarrowfieldGame::SoundRecipes() const { return GameSoundRecipes(); }
