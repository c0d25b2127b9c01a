/*
 * Runs the game's leaderboard client against boards the test itself owns: in memory, in an SQLite
 * file, or behind an HTTP server on this machine. A connection is installed through a static call
 * before each Farm is built, and the client then signs in and fetches ranks while frames run. The
 * early tests check paging, scrolling and names on a prepared board. The later ones build several
 * farms in a row on one board, passing the saved preferences along, to check which player a
 * relaunch signs in as. Remote cases have to sleep between frames, since their answers do not
 * depend on game time.
 */
#include "engine/board/BoardHttpServer.h"
#include "engine/board/MemoryBoardStore.h"
#include "engine/board/SqliteBoardStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/services/OnlineLeaderBoard.h"
#include "game/ui/Leader.h"
#include "game/ui/OnlineLeaderBoardManager.h"
#include "tests/engine/board/BoardProcesses.h"
#include "tests/engine/services/TempDir.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

using gametest::Farm;

namespace {
// A farm whose leaderboard client talks to a board the test holds, with `rivals` other players
// above and below the player's best score.
struct BoardFarm {
    // Shared with the connection installed in the constructor, so the scores submitted here are
    // the ones the game's client reads.
    std::shared_ptr<hf::BoardService> boards = std::make_shared<hf::BoardService>(std::make_shared<hf::MemoryBoardStore>());
    std::unique_ptr<Farm> farm;

    BoardFarm(int rivalsAbove, int best, int rivalsBelow = 0) {
        for (int i = 0; i < rivalsAbove + rivalsBelow; ++i) {
            auto rival = boards->SignIn().value();
            // Scores never tie with the player's unless both are 0. With best 500 and 29 rivals
            // above, those get 501 to 529, and the first rival below, at i = 29, gets 470. The
            // floor of 0 keeps a small best from producing negative scores.
            const int score = i < rivalsAbove ? best + 1 + i : std::max(0, best - 1 - i);
            boards->Submit(rival.playerId, rival.token, "Global_Leaderboard", score);
        }
        // Installed before the Farm exists, so that the client starts on this board. The best
        // score goes in through the preferences for the same reason: it has to be there when the
        // game loads.
        OnlineLeaderBoard::UseConnection(std::make_unique<hf::EmbeddedBoardConnection>(boards));
        farm = std::make_unique<Farm>([best](hf::MemoryPreferenceStore& s) {
            s.SetInt("bestscore", best);
            s.SetInt("FirstBattle", 1);
        });
    }
    OnlineLeaderBoard& Client() { return *OnlineLeaderBoard::Instance(); }
    // Opens the boards' scene from the HUD and waits for the page and the scroll.
    OnlineLeaderBoardManager& OpenBoards() {
        farm->Run("click OnlineLeaderBoardMainView.leaderButton\nrun 3");
        EXPECT_EQ(farm->Scene().name(), "LeaderBoards");
        return *farm->Find<OnlineLeaderBoardManager>();
    }
    static std::string FirstPosition(OnlineLeaderBoardManager& m) {
        // An empty list gives "", which fails the caller's comparison instead of reading the front
        // of an empty container.
        return m.currentLeadersList.empty() ? "" : m.currentLeadersList.front()->positionText->text;
    }
};
}  // namespace

TEST(OnlineLeaderBoard, APageStarts50PlacesAboveAPlayerRankedBelow100) {
    // Below rank 100 the page starts at the top, and a negative rank counts as such too. From 100
    // on the offset is the rank less 50, so 100 gives 50 and 250 gives 200.
    for (int rank : {-1, 0, 30, 99}) EXPECT_EQ(OnlineLeaderBoard::CalculateOffset(rank), 0) << rank;
    EXPECT_EQ(OnlineLeaderBoard::CalculateOffset(100), 50);
    EXPECT_EQ(OnlineLeaderBoard::CalculateOffset(250), 200);

    const struct {
        int above;
        const char *rank, *first;
    } cases[] = {{29, "#30", "1"}, {249, "#250", "201"}};
    // The 120 rivals below keep the page full in both cases. With 29 above, the board has 29 + 1 +
    // 120 = 150 entries; with 249 above it has 370, and 170 remain after the first 200 are
    // skipped.
    for (const auto& c : cases) {
        BoardFarm b(c.above, 500, 120);
        auto& boards = b.OpenBoards();
        EXPECT_EQ(boards.rangText->text, c.rank);
        EXPECT_EQ(boards.currentLeadersList.size(), 100u);
        // CalculateOffset(rank) entries are skipped: rank 250 shows from the 201st, 50 above.
        EXPECT_EQ(BoardFarm::FirstPosition(boards), c.first) << c.rank;
    }
}

TEST(OnlineLeaderBoard, TheOwnRowScrollsIntoViewOnlyBeyondTheFifthRowAndThePositionButtonAlways) {
    const struct {
        int above;
        bool scrolled;
    } cases[] = {{4, false}, {5, true}, {29, true}};
    // The player's rank is the number of rivals above plus one, so 4 puts the own row fifth, the
    // last that needs no scrolling, and 5 puts it sixth.
    for (const auto& c : cases) {
        BoardFarm b(c.above, 500, 20);
        auto& boards = b.OpenBoards();
        ASSERT_TRUE(boards.targetElement.Get()) << c.above;
        const float y = boards.parentForLeader->layout.anchoredPosition.y;
        EXPECT_EQ(y > 0.f, c.scrolled) << "rank " << c.above + 1;
        // The button has to scroll in the fifth-row case as well, where opening the page did not.
        // The 2.1 s give the movement time to end, and the comparison allows half a unit of
        // difference.
        b.farm->Run("click OnlineLeaderBoardManager.posButton\nrun 2.1");
        EXPECT_NEAR(boards.parentForLeader->layout.anchoredPosition.y, OnlineLeaderBoardManager::ScrollTarget(*boards.targetElement.Get()), 0.5f);
    }
}

TEST(OnlineLeaderBoard, NamesLoseTheirDiscriminatorAndRowsCutThemTo21Characters) {
    std::string cyrillic30;
    // This letter takes two bytes in UTF-8, so 21 characters are 42 bytes. A cut that counted
    // bytes would keep only ten letters and half of the next.
    for (int i = 0; i < 30; ++i) cyrillic30 += "Ж";
    const struct {
        std::string name, row;
    } cases[] = {
        {"Ann#4821", "Ann"},
        {"abcdefghijklmnopqrstuvwxyz0123", "abcdefghijklmnopqrstu"},
        {cyrillic30, cyrillic30.substr(0, 21 * 2)},
        {"Bob", "Bob"},
    };
    for (const auto& c : cases) EXPECT_EQ(Leader::RowName(c.name), c.row) << c.name;

    BoardFarm b(0, 10);
    auto& boards = b.OpenBoards();
    // The client keeps the full name with its discriminator; only the input field and the row
    // leave it out.
    ASSERT_EQ(b.Client().currentPlayerName.find("Farmer#"), 0u);
    EXPECT_EQ(boards._playerUsernameInput->text(), "Farmer");
    EXPECT_EQ(boards.currentLeadersList.front()->nameText->text, "Farmer");
}

TEST(OnlineLeaderBoard, ConfirmingAnUnchangedOrEmptyNameOnlyPromptsAndANewOneIsSentAndShown) {
    BoardFarm b(2, 10);
    auto& boards = b.OpenBoards();
    auto& input = *boards._playerUsernameInput;
    // Three inputs count as no new name: the one already held, an empty one, and the prompt
    // itself, which is what a second press without typing would confirm.
    for (const char* typed : {"Farmer", "", OnlineLeaderBoardManager::NamePrompt}) {
        input.SetText(typed);
        b.farm->Run("click OnlineLeaderBoardManager.changeNameButton\nrun 0.5");
        EXPECT_EQ(input.text(), OnlineLeaderBoardManager::NamePrompt) << typed;
        EXPECT_EQ(b.Client().currentPlayerName.find("Farmer#"), 0u) << typed;
    }
    input.SetText("Robin");
    b.farm->Run("click OnlineLeaderBoardManager.changeNameButton\nrun 0.5");
    // Here the client holds the name just as typed. The saved preference, checked in the relaunch
    // test, carries a discriminator after it.
    EXPECT_EQ(b.Client().currentPlayerName, "Robin");
    ASSERT_EQ(boards.currentLeadersList.size(), 3u);  // the board was read again
    // Two rivals score higher, so the player's row is at index 2 and the rank is #3. Finding the
    // new name there shows that the rows were rebuilt after the rename.
    EXPECT_EQ(boards.currentLeadersList[2]->nameText->text, "Robin");
    EXPECT_EQ(boards.rangText->text, "#3");
}

TEST(OnlineLeaderBoard, WithoutABoardTheHudShowsNoRankAndTheFailureIsLogged) {
    // No server was started on this port, so signing in has to fail. The short timeouts keep that
    // failure within the polling below.
    OnlineLeaderBoard::UseConnection(
        std::make_unique<hf::HttpBoardConnection>("http://127.0.0.1:" + std::to_string(hf::test::FreePort()), hf::BoardHttpTimeouts{1, 1}));
    // With the first battle already won, the disabled button at the end can only come from the
    // missing rank, not from the lock that a new player has.
    Farm farm([](hf::MemoryPreferenceStore& s) { s.SetInt("FirstBattle", 1); });
    auto logged = [&] { return farm.game->Output().find("OnlineLeaderBoard: sign-in failed: the board cannot be reached") != std::string::npos; };
    // A remote answer comes in wall-clock time, however fast the frames run.
    for (int i = 0; i < 200 && !logged(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        farm.Run("frames 1");
    }
    EXPECT_TRUE(logged());
    EXPECT_EQ(farm.TextOf("OnlineLeaderBoardMainView.rankText"), "");
    EXPECT_FALSE(farm.Widget("OnlineLeaderBoardMainView.leaderButton")["interactable"].get<bool>());
}

TEST(OnlineLeaderBoard, TheHudShowsTheDailyRankAndOpensTheBoardsOnlyAfterTheFirstBattle) {
    for (bool wonFirstBattle : {false, true}) {
        OnlineLeaderBoard::UseConnection(std::make_unique<hf::EmbeddedBoardConnection>(
            std::make_shared<hf::BoardService>(std::make_shared<hf::MemoryBoardStore>())));
        Farm farm([&](hf::MemoryPreferenceStore& s) {
            if (wonFirstBattle) s.SetInt("FirstBattle", 1);
        });
        farm.Run("run 0.2");
        // A sole player on an empty board ranks first. The rank shows in both passes; only the
        // button depends on the first battle.
        EXPECT_EQ(farm.TextOf("OnlineLeaderBoardMainView.rankText"), "#1");
        EXPECT_EQ(farm.Widget("OnlineLeaderBoardMainView.leaderButton")["interactable"].get<bool>(), wonFirstBattle);
    }
}

TEST(OnlineLeaderBoard, ARelaunchSignsInAsTheSamePlayerWithItsNameAndRankAndKeepsTheTokenOutOfThePreferences) {
    for (const char* kind : {"on this device", "on a server", "on a board that forgot the player"}) {
        SCOPED_TRACE(kind);
        // Decides three things further on: which connection a launch uses, whether a token file is
        // given, and how long each polling step sleeps.
        const bool remote = std::string(kind) == "on a server";
        hf::test::TempDir dir;
        const std::string file = dir.File("boards.sqlite3"), tokenPath = dir.File("board-token");
        // Owned by the test rather than by a launch, so the server's players outlast the first
        // farm. The server is started in all three cases but only the remote one connects to it.
        auto memory = std::make_shared<hf::BoardService>(std::make_shared<hf::MemoryBoardStore>());
        hf::BoardHttpServer server(memory, {});
        std::string error;
        // Binding comes before the address is built, because the port is read from the bound
        // server.
        ASSERT_TRUE(server.Bind(error)) << error;
        server.Start();
        const std::string address = "http://127.0.0.1:" + std::to_string(server.port());
        // One launch of the game: its board, and the player's saved preferences.
        auto launch = [&](const std::map<std::string, hf::PrefValue, std::less<>>& saved, bool fresh) {
            if (remote) {
                OnlineLeaderBoard::UseConnection(std::make_unique<hf::HttpBoardConnection>(address));
                OnlineLeaderBoard::KeepSession(address, tokenPath);
            } else {
                // SQLite keeps a write-ahead log and a shared-memory file beside the database. All
                // three go together, since a log left behind belongs to the deleted database.
                // Removing a file that does not exist is no error here, so a missing log does no
                // harm.
                if (fresh)
                    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
                OnlineLeaderBoard::UseConnection(
                    std::make_unique<hf::EmbeddedBoardConnection>(std::make_shared<hf::BoardService>(std::make_shared<hf::SqliteBoardStore>(file))));
                // The device's own board is given no token path, and the end of the test checks
                // that no token file appeared.
                OnlineLeaderBoard::KeepSession(OnlineLeaderBoard::EmbeddedAddress);
            }
            auto farm = std::make_unique<Farm>([&](hf::MemoryPreferenceStore& s) {
                for (const auto& [key, value] : saved) s.Set(key, value);
                // Set after the saved preferences are copied, so the best score is 40 in both
                // launches whatever the first one stored.
                s.SetInt("bestscore", 40);
            });
            // A remote answer comes in wall-clock time, however fast the frames run.
            for (int i = 0; i < 200 && OnlineLeaderBoard::Instance()->currentPlayerRangDay < 0; ++i) {
                // A negative daily rank means that no answer has arrived. For the remote board 200
                // rounds of 20 ms allow about 4 s; the local board sleeps 0 ms and just runs
                // frames.
                std::this_thread::sleep_for(std::chrono::milliseconds(remote ? 20 : 0));
                farm->Run("frames 1");
            }
            return farm;
        };
        // The same bounded polling for any condition. It gives up quietly after 200 rounds, so the
        // caller has to check the result itself.
        auto wait = [&](Farm& farm, auto done) {
            for (int i = 0; i < 200 && !done(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(remote ? 20 : 0));
                farm.Run("frames 1");
            }
        };

        auto first = launch({}, false);
        auto& client = *OnlineLeaderBoard::Instance();
        ASSERT_EQ(client.currentPlayerRangGlobal, 1);
        const std::string id = first->store.GetString(OnlineLeaderBoard::PlayerIdKey);
        ASSERT_FALSE(id.empty());
        client.ChangePlayerName("Robin");
        // The new name is saved once the board has answered, which for a server is some frames
        // after the call. Reading the preference straight away could still give the old name.
        wait(*first, [&] { return first->store.GetString(OnlineLeaderBoard::PlayerNameKey).rfind("Robin#", 0) == 0; });
        const std::string name = first->store.GetString(OnlineLeaderBoard::PlayerNameKey);
        ASSERT_EQ(name.rfind("Robin#", 0), 0u) << name;
        // A copy, because the store belongs to the farm that is destroyed next.
        const auto saved = first->store.All();
        first.reset();

        const bool forgotten = std::string(kind) == "on a board that forgot the player";
        // The forgetful board gets the same saved preferences as the others, but its database is
        // deleted first, so the saved id names a player it does not know.
        auto second = launch(saved, forgotten);
        auto& again = *OnlineLeaderBoard::Instance();
        EXPECT_EQ(again.currentPlayerRangGlobal, 1);
        const std::string idAgain = second->store.GetString(OnlineLeaderBoard::PlayerIdKey);
        // The player is then signed in as someone new: another id and a default name in place of
        // Robin. The checks below expect one unchanged player, so this case leaves the loop body
        // here.
        if (forgotten) {
            EXPECT_NE(idAgain, id);
            EXPECT_EQ(again.currentPlayerName.rfind("Farmer#", 0), 0u) << again.currentPlayerName;
            continue;
        }
        EXPECT_EQ(idAgain, id);
        EXPECT_EQ(again.currentPlayerName, name);
        if (remote) {
            EXPECT_EQ(memory->Page("Global_Leaderboard", 0, 10).value().total, 1) << "no second player was made";
            struct stat st {};
            ASSERT_EQ(stat(tokenPath.c_str(), &st), 0);
            // Only the low nine permission bits are compared: 0600 lets the owner read and write
            // and gives group and others nothing.
            EXPECT_EQ(st.st_mode & 0777, 0600u);
            std::ifstream in(tokenPath);
            const std::string token((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(token.size(), 64u);
            // Searches the string preferences for the token as a substring, so it would also be
            // found inside a longer value. Numbers give a null pointer and pass.
            for (const auto& [key, value] : second->store.All()) {
                const auto* text = std::get_if<std::string>(&value);
                EXPECT_TRUE(!text || text->find(token) == std::string::npos) << key;
            }
        } else {
            EXPECT_FALSE(std::filesystem::exists(tokenPath)) << "the device's board needs no token";
            // Opens the same database file through a second service and counts the entries: a
            // relaunch that had made a new player would give 2.
            EXPECT_EQ(hf::BoardService(std::make_shared<hf::SqliteBoardStore>(file)).Page("Global_Leaderboard", 0, 10).value().total, 1);
        }
    }
}

TEST(OnlineLeaderBoard, ALaunchThatCannotReachTheBoardKeepsTheSessionForTheNextOne) {
    hf::test::TempDir dir;
    const std::string tokenPath = dir.File("board-token");
    auto boards = std::make_shared<hf::BoardService>(std::make_shared<hf::MemoryBoardStore>());
    // Held by pointer so that the test can stop the server and later build another. The players
    // live in the board service, which stays alive throughout.
    auto server = std::make_unique<hf::BoardHttpServer>(boards, hf::BoardServerSettings{});
    std::string error;
    ASSERT_TRUE(server->Bind(error)) << error;
    server->Start();
    const std::string address = "http://127.0.0.1:" + std::to_string(server->port());
    // Carried from launch to launch: each one starts from these preferences and replaces them with
    // its own at the end.
    std::map<std::string, hf::PrefValue, std::less<>> saved;
    // Each launch plays until the HUD has a rank or the sign-in has failed.
    auto launch = [&] {
        OnlineLeaderBoard::UseConnection(std::make_unique<hf::HttpBoardConnection>(address, hf::BoardHttpTimeouts{1, 1}));
        OnlineLeaderBoard::KeepSession(address, tokenPath);
        auto farm = std::make_unique<Farm>([&](hf::MemoryPreferenceStore& s) {
            for (const auto& [key, value] : saved) s.Set(key, value);
        });
        auto failed = [&] { return farm->game->Output().find("OnlineLeaderBoard: sign-in failed") != std::string::npos; };
        for (int i = 0; i < 200 && OnlineLeaderBoard::Instance()->currentPlayerRangDay < 0 && !failed(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            farm->Run("frames 1");
        }
        saved = farm->store.All();
        // Gives the kept player id and whether signing in failed. Both are read here, before the
        // farm goes away with the lambda's end.
        return std::pair{farm->store.GetString(OnlineLeaderBoard::PlayerIdKey), failed()};
    };

    const auto [id, firstFailed] = launch();
    ASSERT_FALSE(firstFailed);
    server.reset();
    // The id must survive a failed sign-in. Had the client dropped its session here, the next
    // launch would come up as a new player.
    EXPECT_EQ(launch(), std::pair(id, true)) << "offline: the same player stays kept";
    hf::BoardServerSettings samePlace;
    // The session is kept for one address, port included, so the new server has to listen on the
    // old port. The digits after the last colon of the address are that port.
    samePlace.port = std::stoi(address.substr(address.rfind(':') + 1));
    server = std::make_unique<hf::BoardHttpServer>(boards, samePlace);
    ASSERT_TRUE(server->Bind(error)) << error;
    server->Start();
    EXPECT_EQ(launch(), std::pair(id, false)) << "back online: still the same player";
    // Three launches, one of them offline, leave one entry on the board.
    EXPECT_EQ(boards->Page("Global_Leaderboard", 0, 10).value().total, 1);
}
