/*
 * Tests how kills become a score and a best score, and what survives a save, a death and a new
 * game. Scoreboard builds a small scene with the score, its labels, analytics and a leaderboard on
 * stores in memory, and raises the game's static events in place of play; the last two tests run
 * the whole farm. The manager keeps the best from the start of the game while the store takes each
 * new best at once, and several checks rest on that difference.
 */
#include "engine/board/MemoryBoardStore.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/CustomEventService.h"
#include "engine/services/EventLogService.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/flow/ScoreManager.h"
#include "game/player/PlayerHealth.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/services/OnlineLeaderBoard.h"
#include "game/zombies/Enemy.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The score with its four labels and the analytics hub, on a store that may hold a best score.
struct Scoreboard {
    // The order of these members matters. They are destroyed from the bottom up, so the store, the
    // log and the services built on it outlive the runtime whose scene uses them.
    hf::MemoryPreferenceStore store;
    hf::AnalyticsLog log{""};
    hf::EventLogService eventLog{log};
    hf::CustomEventService custom{log};
    hf::Runtime rt;
    std::vector<std::string> reported;
    hf::Subscription reportSub =
        hf::AnalyticsLog::onReported.Subscribe([this](const hf::AnalyticsRecord& r) { reported.push_back(r.name); });
    hf::Text *scoreText = nullptr, *bestText = nullptr, *endScore = nullptr, *endBest = nullptr;
    // Shared with the connection the game submits through, so Submitted reads the same board the
    // game writes to.
    std::shared_ptr<hf::BoardService> boards = std::make_shared<hf::BoardService>(std::make_shared<hf::MemoryBoardStore>());

    explicit Scoreboard(int storedBest) {
        SaveData::Use(store);
        OnlineLeaderBoard::UseConnection(std::make_unique<hf::EmbeddedBoardConnection>(boards));
        // Zero leaves the key out altogether, which is how a first game finds the store.
        if (storedBest) store.SetInt("bestscore", storedBest);
        rt.services().BindInstance(&eventLog);
        rt.services().BindInstance(&custom);
        // The builder runs when the scene loads, so the label pointers are null until then, and
        // the store, connection and services above are in place before any component exists.
        rt.scenes().Register("Farm", {[this](hf::Scene& s) {
                                 s.CreateGameObject("AnalyticsEventsManager")->AddComponent<AnalyticsEventsManager>();
                                 s.CreateGameObject("OnlineLeaderBoard")->AddComponent<OnlineLeaderBoard>();
                                 auto label = [&](const char* name) { return s.CreateGameObject(name)->AddComponent<hf::Text>(); };
                                 scoreText = label("Score");
                                 bestText = label("Best");
                                 endScore = label("EndScore");
                                 endBest = label("EndBest");
                                 auto* score = s.CreateGameObject("ScoreManager")->AddComponent<ScoreManager>();
                                 score->scoreText = scoreText;
                                 score->bestScoreText = bestText;
                                 score->endScoreText = endScore;
                                 score->endbestScore = endBest;
                             }});
        rt.scenes().LoadScene("Farm");
        for (int i = 0; i < 2; ++i) rt.Frame(1.f / 60.f);
    }
    ScoreManager& Score() { return *rt.scenes().ActiveScene()->FindObjectOfType<ScoreManager>(); }
    // The event is static, so this also works on a whole farm without a Scoreboard. The null enemy
    // means that scoring may not look at which zombie died.
    static void Kill(int n) {
        for (int i = 0; i < n; ++i) Enemy::onDeadZombie.Raise(nullptr);
    }
    // The all-time board's score of the one player on it; -1 with none.
    double Submitted() {
        // The frames give the submission time to reach the board. A failed page, an empty board or
        // a second entry all give -1, which no case expects.
        for (int i = 0; i < 6; ++i) rt.Frame(1.f / 60.f);
        const auto page = boards->Page("Global_Leaderboard", 0, 10);
        return page.ok() && page.value().entries.size() == 1 ? page.value().entries[0].score : -1;
    }
    std::vector<std::string> Labels() const { return {scoreText->text, bestText->text, endScore->text, endBest->text}; }
};
}  // namespace

TEST(ScoreManager, StartsAtZeroShowingTheStoredBest) {
    Scoreboard board(7);
    EXPECT_EQ(board.Score().score, 0);
    EXPECT_EQ(board.Score().bestScore, 7);
    EXPECT_EQ(board.Labels(), (std::vector<std::string>{"0", "7", "0", "7"}));
}

TEST(ScoreManager, EveryZombieCountsAndTheBestIsStoredTheMomentItIsPassed) {
    Scoreboard board(2);
    Scoreboard::Kill(2);
    EXPECT_EQ(board.store.GetInt("bestscore"), 2) << "equal is not passing";
    Scoreboard::Kill(1);
    EXPECT_EQ(board.store.GetInt("bestscore"), 3) << "kept if the game crashed now";
    Scoreboard::Kill(1);
    EXPECT_EQ(board.store.GetInt("bestscore"), 4);
    // From a stored 2, the third kill writes 3 and the fourth 4, but bestScore stays at 2. Were it
    // raised along the way, the score at death would not exceed it and no new best would be
    // announced.
    EXPECT_EQ(board.Score().bestScore, 2) << "the game-over comparison uses the best from the start";
    EXPECT_EQ(board.Labels(), (std::vector<std::string>{"4", "2", "4", "2"}));
}

TEST(ScoreManager, DyingWithANewBestShowsAndReportsItOnceAndAlwaysSubmitsTheStoredBest) {
    struct {
        int storedBest, kills;
        std::vector<std::string> reported;
        std::string endBest;
        double submitted;
    } cases[] = {
        {3, 5, {"bestScore_5"}, "5", 5},
        {9, 5, {}, "9", 9},
        {5, 5, {}, "5", 5},
    };
    for (auto& c : cases) {
        Scoreboard board(c.storedBest);
        Scoreboard::Kill(c.kills);
        hf::CaptureLogSink log;
        PlayerHealth::onDeath.Raise();
        EXPECT_EQ(board.reported, c.reported) << c.storedBest;
        EXPECT_EQ(board.endBest->text, c.endBest) << c.storedBest;
        EXPECT_EQ(board.store.GetInt("bestscore"), std::max(c.storedBest, c.kills));
        EXPECT_EQ(board.Submitted(), c.submitted) << c.storedBest;
    }
}

TEST(ScoreManager, SavesAndLoadsTheScoreButStartingOverKeepsOnlyTheBest) {
    Scoreboard board(0);
    Scoreboard::Kill(6);
    SaveManager::Save();
    EXPECT_EQ(board.store.GetInt("score"), 6);
    // A value other than the 6 in memory shows that the load reads the store. The best in the
    // labels stays 0, as at the start of the game, although the store already holds 6.
    board.store.SetInt("score", 4);
    SaveManager::onLoad.Raise();
    EXPECT_EQ(board.Score().score, 4);
    EXPECT_EQ(board.Labels(), (std::vector<std::string>{"4", "0", "4", "0"})) << "the game-over window shows the loaded score too";
    SaveManager::DeleteAllForNewGame();
    EXPECT_FALSE(board.store.Has("score"));
    EXPECT_EQ(board.store.GetInt("bestscore"), 6);
}

TEST(ScoreManager, StartingOverInTheGameKeepsTheBestAndTheNextGameStartsAfresh) {
    gametest::Farm farm(gametest::Farm::TutorialDone, "");
    auto& store = farm.store;
    auto& game = *farm.game;
    game.Run("frames 8\ncommand MoneyManager.AdMoney");
    Scoreboard::Kill(3);
    game.Run("command SaveManager.SaveContext");
    EXPECT_EQ(store.GetInt("score"), 3);
    EXPECT_EQ(store.GetInt("bestscore"), 3);

    SaveManager::DeleteAllForNewGame();
    for (const char* gone : {"score", "money", "progress"}) EXPECT_FALSE(store.Has(gone)) << gone;
    // The relaunched game reads the same store, so its bestScore of 3 can come only from the key
    // that was kept.
    game.Run("relaunch\nrun 2");
    auto state = game.State();
    EXPECT_EQ(state["ScoreManager"], (nlohmann::json{{"score", 0}, {"bestScore", 3}}));
    EXPECT_EQ(state["MoneyManager"]["moneycount"], 2000);
}

TEST(ScoreManager, ClearEmptiesTheWholeStore) {
    gametest::Farm farm([](hf::MemoryPreferenceStore& s) { s.SetInt("bestscore", 40); }, "");
    auto lines = farm.game->Run("frames 8\ncommand ScoreManager.Clear\ndump prefs");
    EXPECT_TRUE(GameHarness::OfType(lines, "prefs").at(0)["keys"].empty());
}
