/*
 * Runs the board service end to end and then tests its parts on their own. The fixture puts one of
 * three stores behind a BoardHttpServer, takes its port after Bind and sends every request through
 * an httplib client, while the service reads its time from a counter the test can move. Most
 * checks look at the HTTP answer; the test of refused requests also reads the store directly, so a
 * change hidden behind a kept page would show. The rate limit fixture reuses the same setup with a
 * lower rate. The remaining tests need no fixture: name checking, written JSON against the
 * document form, and TLS.
 */
#include "engine/board/BoardHttpServer.h"
#include "engine/board/BoardJson.h"
#include "engine/board/BoardNames.h"
#include "engine/board/MemoryBoardStore.h"
#include "engine/board/RedisBoardStore.h"
#include "engine/board/SqliteBoardStore.h"
#include "tests/engine/services/TempDir.h"
#include "tests/engine/board/BoardProcesses.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>

using namespace hf;
using nlohmann::json;

namespace {
// The starting clock is the last second of both a day and a week, so adding 1 crosses both
// boundaries at once.
constexpr std::int64_t Jan3Last = 1799020799;  // 2027-01-03 23:59:59 UTC, a Sunday

// What a sign-in hands back: the id goes into request paths, the token into the Authorization
// header, and the name is the one shown in board rows.
struct Player {
    std::string id, token, name;
};

// The board over real HTTP on a free loopback port, backed by the store the test is given.
class BoardServiceTest : public ::testing::TestWithParam<std::string> {
protected:
    // The order matters: the store must exist before the service, rate_ is copied into the
    // settings here, and the client can only be made once Bind has settled the port. A failed Bind
    // ends SetUp with the server's own message.
    void SetUp() override {
        std::shared_ptr<BoardStore> store;
        if (GetParam() == "redis") {
            // The process is kept in a member because the server needs it for the whole test. It
            // is declared before server_, so the server is destroyed first and never outlives its
            // Redis.
            redis_ = test::StartRedis();
            store = std::make_shared<RedisBoardStore>("127.0.0.1", redis_->port());
        } else if (GetParam() == "sqlite") {
            store = std::make_shared<SqliteBoardStore>(dir_.File("boards.sqlite3"));
        } else {
            // Any parameter other than "redis" or "sqlite" ends up here, so a misspelt store name
            // would quietly test the memory store.
            store = std::make_shared<MemoryBoardStore>();
        }
        // The fixture shares the store with the service, which lets Stored read it without going
        // through HTTP.
        store_ = store;
        BoardServiceSettings settings;
        settings.maxScore = 1'000'000'000;
        // The clock reads the fixture's counter at each call, so assigning now_ moves the
        // service's time at once, with no waiting.
        settings.clock = [this] { return now_.load(); };
        // Rate and burst are the same number: with 3, a token may send three requests in a row
        // before it is refused.
        settings.requestsPerSecond = rate_;
        settings.burst = rate_;
        server_ = std::make_unique<BoardHttpServer>(std::make_shared<BoardService>(store, settings), BoardServerSettings{});
        std::string error;
        ASSERT_TRUE(server_->Bind(error)) << error;
        server_->Start();
        http_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
    }

    // Signs in with an empty JSON object; id, token and name are all chosen by the server, and 201
    // is the expected status for a new player.
    Player SignIn() {
        auto res = http_->Post("/v1/players", "{}", "application/json");
        EXPECT_TRUE(res && res->status == 201);
        const auto j = json::parse(res->body);
        return {j["playerId"], j["token"], j["name"]};
    }
    // The token is a parameter of its own rather than taken from the player, and an empty one
    // sends no Authorization header at all.
    httplib::Result Submit(const Player& p, const std::string& board, const std::string& body, const std::string& token) {
        httplib::Headers h;
        if (!token.empty()) h.emplace("Authorization", "Bearer " + token);
        return http_->Post(("/v1/players/" + p.id + "/scores/" + board).c_str(), h, body, "application/json");
    }
    // For submissions that must succeed. When no answer comes, the failure is recorded and a null
    // document is returned instead of parsing a missing body.
    json SubmitOk(const Player& p, const std::string& board, std::int64_t score) {
        auto res = Submit(p, board, json{{"score", score}}.dump(), p.token);
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
        return res ? json::parse(res->body) : json();
    }
    // Fetches a path without a token, since reading boards needs none, and puts the path into the
    // failure message.
    json Page(const std::string& path) {
        auto res = http_->Get(path.c_str());
        EXPECT_TRUE(res && res->status == 200) << path << " " << (res ? res->body : "no answer");
        return res ? json::parse(res->body) : json();
    }
    // Reduces a page to name and score in the order served, so one comparison covers order, names
    // and values together.
    std::vector<std::pair<std::string, double>> Rows(const std::string& path) {
        std::vector<std::pair<std::string, double>> rows;
        const json page = Page(path);
        for (const auto& e : page["entries"]) rows.emplace_back(e["name"], e["score"]);
        return rows;
    }

    // The store as it is, past any page the service keeps in memory.
    std::string Stored(const std::vector<Player>& players) {
        // Joins up to 100 rows of the all-time board with the stored name of each given player, so
        // players without a score are covered too. A player without a name shows as "?". Two dumps
        // are equal only if nothing in these parts changed.
        json all = json::array();
        for (const auto& s : store_->Range("Global_Leaderboard:all", 0, 100).scores) all.push_back({s.playerId, s.name, s.score});
        for (const auto& p : players) all.push_back(store_->Name(p.id).value_or("?"));
        return all.dump();
    }

    // High enough that the ordinary tests stay under the limit. A derived fixture that wants
    // another rate must set it before this SetUp runs.
    double rate_ = 1000;
    std::shared_ptr<BoardStore> store_;
    // Atomic because the server answers on its own threads, which read the time while the test
    // thread may set it.
    std::atomic<std::int64_t> now_{Jan3Last};
    test::TempDir dir_;
    std::unique_ptr<test::Process> redis_;
    std::unique_ptr<BoardHttpServer> server_;
    std::unique_ptr<httplib::Client> http_;
};
}  // namespace

// Walks three players through one board, so each expected rank depends on the submissions before
// it.
TEST_P(BoardServiceTest, KeepsEachPlayersBestRanksAndPagesAndRenames) {
    const Player a = SignIn(), b = SignIn(), c = SignIn();
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.token.size(), 64u);  // 256 bits
    // Only the prefix is fixed; what follows the # differs between players and is kept by a later
    // rename.
    EXPECT_EQ(a.name.rfind("Farmer#", 0), 0u);

    // Ranks count from 0. Player a leads with 50 until b's 80 takes rank 0 and pushes a down to
    // rank 1.
    EXPECT_EQ(SubmitOk(a, "Global_Leaderboard", 50)["rank"], 0);
    EXPECT_EQ(SubmitOk(b, "Global_Leaderboard", 80)["rank"], 0);
    // A lower score is accepted with 200 but changes nothing: 30 is answered with the standing 50
    // and the rank that 50 holds.
    const json lower = SubmitOk(a, "Global_Leaderboard", 30);
    EXPECT_EQ(lower["score"], 50.0);  // the best of the period stays
    EXPECT_EQ(lower["rank"], 1);
    EXPECT_EQ(SubmitOk(c, "Global_Leaderboard", 10)["rank"], 2);

    const json first = Page("/v1/boards/Global_Leaderboard/scores?offset=0&limit=2");
    EXPECT_EQ(first["total"], 3);
    ASSERT_EQ(first["entries"].size(), 2u);
    EXPECT_EQ(first["entries"][0]["playerId"], b.id);
    EXPECT_EQ(first["entries"][1]["playerId"], a.id);
    // Three rows less an offset of 2 leave one, and its rank is 2 because ranks count from the top
    // of the board, not of the page.
    const json rest = Page("/v1/boards/Global_Leaderboard/scores?offset=2&limit=100");
    ASSERT_EQ(rest["entries"].size(), 1u);
    EXPECT_EQ(rest["entries"][0]["rank"], 2);
    // A submission counts only for the board named in its path, so the day board is still empty.
    EXPECT_TRUE(Page("/v1/boards/Day_LeaderBoard/scores")["entries"].empty());

    httplib::Headers auth{{"Authorization", "Bearer " + a.token}};
    auto renamed = http_->Put(("/v1/players/" + a.id + "/name").c_str(), auth, R"({"name":"  Ann  "})", "application/json");
    ASSERT_TRUE(renamed && renamed->status == 200);
    const std::string ann = json::parse(renamed->body)["name"];
    // The spaces around the name are trimmed and the tag from # onward is carried over:
    // "Farmer#4821" would become "Ann#4821".
    EXPECT_EQ(ann, "Ann" + a.name.substr(a.name.find('#')));
    // decltype(Rows("")) only names the return type for the expected list; no request is sent by
    // it.
    EXPECT_EQ(Rows("/v1/boards/Global_Leaderboard/scores?offset=1&limit=1"), (decltype(Rows("")){{ann, 50.0}}));
    // A page read before shows every change made since: the rename, and a new best.
    EXPECT_EQ(Rows("/v1/boards/Global_Leaderboard/scores?offset=0&limit=2"), (decltype(Rows("")){{b.name, 80.0}, {ann, 50.0}}));
    // Going from 10 to 90 moves c from last to first, yet the total stays 3 because a player holds
    // one row per board.
    EXPECT_EQ(SubmitOk(c, "Global_Leaderboard", 90)["rank"], 0);
    EXPECT_EQ(Rows("/v1/boards/Global_Leaderboard/scores?offset=0&limit=2"), (decltype(Rows("")){{c.name, 90.0}, {b.name, 80.0}}));
    EXPECT_EQ(Page("/v1/boards/Global_Leaderboard/scores?offset=0&limit=2")["total"], 3);
}

// Scores made in the last second of a period must vanish from the current page, yet stay readable
// under the old period's id.
TEST_P(BoardServiceTest, PeriodsRollOverAtTheUtcBoundary) {
    const Player a = SignIn();
    for (const char* board : {"Global_Leaderboard", "Week_LeaderBoard", "Day_LeaderBoard"}) SubmitOk(a, board, 100);
    now_ = Jan3Last + 1;  // Monday 00:00: a new day and a new week
    EXPECT_TRUE(Page("/v1/boards/Day_LeaderBoard/scores")["entries"].empty());
    EXPECT_TRUE(Page("/v1/boards/Week_LeaderBoard/scores")["entries"].empty());
    EXPECT_EQ(SubmitOk(a, "Day_LeaderBoard", 5)["score"], 5.0);
    // The same 5 is a new best on the fresh day board but loses to the 100 on the global board,
    // which has no period to roll over.
    EXPECT_EQ(SubmitOk(a, "Global_Leaderboard", 5)["score"], 100.0);
    // A version id is a letter and the first day of its period: d for the day itself, w for the
    // Monday that begins the week.
    EXPECT_EQ(Page("/v1/boards/Day_LeaderBoard/scores")["versionId"], "d2027-01-04");
    EXPECT_EQ(Page("/v1/boards/Week_LeaderBoard/scores")["versionId"], "w2027-01-04");
    EXPECT_EQ(Rows("/v1/boards/Day_LeaderBoard/versions/d2027-01-03/scores"), (decltype(Rows("")){{a.name, 100.0}}));
    // Sunday 2027-01-03 belongs to the week that began on Monday 2026-12-28, so that is the id its
    // scores are kept under.
    EXPECT_EQ(Rows("/v1/boards/Week_LeaderBoard/versions/w2026-12-28/scores"), (decltype(Rows("")){{a.name, 100.0}}));
}

TEST_P(BoardServiceTest, RefusesHostileRequestsWithTheirStatusAndLeavesTheBoardsAlone) {
    const Player a = SignIn(), b = SignIn();
    SubmitOk(a, "Global_Leaderboard", 50);
    // Two snapshots taken before the refusals: the page as the service serves it and the contents
    // of the store itself.
    const std::string before = Page("/v1/boards/Global_Leaderboard/scores?limit=100").dump(), stored = Stored({a, b});
    // 5 KiB of spaces placed inside a string value, so the body is valid JSON and only its size
    // can be the reason for the 413.
    const std::string big(5 * 1024, ' ');
    // Whose token a case sends: none, that of player a, that of player b, or one no sign-in gave
    // out.
    enum Token { None, Own, Other, Unknown };
    struct {
        const char* what;
        const char* method;
        // Either a full path starting with /v1/, or a tail that is put after the path of player a.
        std::string path;
        std::string body;
        Token token;
        int status;
    } cases[] = {
        {"no token", "POST", "/scores/Global_Leaderboard", R"({"score":60})", None, 401},
        {"unknown token", "POST", "/scores/Global_Leaderboard", R"({"score":60})", Unknown, 401},
        {"another player's token", "POST", "/scores/Global_Leaderboard", R"({"score":60})", Other, 403},
        {"another player's token, rename", "PUT", "/name", R"({"name":"Mallory"})", Other, 403},
        {"bad JSON", "POST", "/scores/Global_Leaderboard", R"({"score":)", Own, 400},
        {"not an object", "POST", "/scores/Global_Leaderboard", "[60]", Own, 400},
        {"5 KiB body", "POST", "/scores/Global_Leaderboard", R"({"score":60,"pad":")" + big + R"("})", Own, 413},
        {"score -1", "POST", "/scores/Global_Leaderboard", R"({"score":-1})", Own, 400},
        {"score 1e300", "POST", "/scores/Global_Leaderboard", R"({"score":1e300})", Own, 400},
        {"score NaN", "POST", "/scores/Global_Leaderboard", R"({"score":"NaN"})", Own, 400},
        {"score 1.5", "POST", "/scores/Global_Leaderboard", R"({"score":1.5})", Own, 400},
        {"score above the bound", "POST", "/scores/Global_Leaderboard", R"({"score":1000000001})", Own, 400},
        {"score beyond 64 bits", "POST", "/scores/Global_Leaderboard", R"({"score":18446744073709551615})", Own, 400},
        {"no such board", "POST", "/scores/Month_LeaderBoard", R"({"score":60})", Own, 404},
        {"name not a text", "PUT", "/name", R"({"name":5})", Own, 400},
        {"name with NUL", "PUT", "/name", R"({"name":"a\u0000b"})", Own, 400},
        {"name with a control character", "PUT", "/name", R"({"name":"a\u0007b"})", Own, 400},
        {"name with a direction override", "PUT", "/name", R"({"name":"a\u202Eb"})", Own, 400},
        {"name of 25 characters", "PUT", "/name", R"({"name":"abcdefghijklmnopqrstuvwxy"})", Own, 400},
        {"empty name", "PUT", "/name", R"({"name":"   "})", Own, 400},
        {"name with #", "PUT", "/name", R"({"name":"a#1"})", Own, 400},
        {"SQL text", "PUT", "/name", R"({"name":"x'); DROP TABLE players;--"})", Own, 400},
        {"limit 1000", "GET", "/v1/boards/Global_Leaderboard/scores?limit=1000", "", None, 400},
        {"limit 0", "GET", "/v1/boards/Global_Leaderboard/scores?limit=0", "", None, 400},
        {"offset -1", "GET", "/v1/boards/Global_Leaderboard/scores?offset=-1", "", None, 400},
        {"offset not a number", "GET", "/v1/boards/Global_Leaderboard/scores?offset=1e3", "", None, 400},
        {"no such day", "GET", "/v1/boards/Day_LeaderBoard/versions/d2027-02-30/scores", "", None, 400},
        {"a week not starting on Monday", "GET", "/v1/boards/Week_LeaderBoard/versions/w2027-01-05/scores", "", None, 400},
    };
    for (const auto& c : cases) {
        httplib::Headers h;
        // The unknown token has the usual length of 64, so it is turned down for being unknown and
        // not for its shape.
        const std::string token = c.token == Own ? a.token : c.token == Other ? b.token : c.token == Unknown ? std::string(64, 'f') : "";
        if (!token.empty()) h.emplace("Authorization", "Bearer " + token);
        const std::string path = c.path[0] == '/' && c.path.rfind("/v1/", 0) == 0 ? c.path : "/v1/players/" + a.id + c.path;
        httplib::Result res = std::string(c.method) == "GET"   ? http_->Get(path.c_str(), h)
                              : std::string(c.method) == "PUT" ? http_->Put(path.c_str(), h, c.body, "application/json")
                                                               : http_->Post(path.c_str(), h, c.body, "application/json");
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, c.status) << c.what << ": " << res->body;
        // Parsing without exceptions turns a body that is not JSON into a discarded value, which
        // fails the object check below instead of ending the test.
        const json error = json::parse(res->body, nullptr, false);
        // Each refusal must carry a JSON object with an error text and a status equal to the HTTP
        // one.
        EXPECT_TRUE(error.is_object() && error["error"].is_string() && error["status"] == c.status) << c.what << ": " << res->body;
    }
    // After all the refused requests both snapshots must match to the byte: no score, row or name
    // may have moved.
    EXPECT_EQ(Page("/v1/boards/Global_Leaderboard/scores?limit=100").dump(), before);
    EXPECT_EQ(Stored({a, b}), stored);

    // Text that looks like SQL is only a name: it is kept exactly as written.
    httplib::Headers auth{{"Authorization", "Bearer " + a.token}};
    // This name has 12 characters and so fits the limit of 24, while the DROP TABLE text in the
    // cases above has 26.
    auto res = http_->Put(("/v1/players/" + a.id + "/name").c_str(), auth, R"({"name":"x' OR '1'='1"})", "application/json");
    ASSERT_TRUE(res && res->status == 200);
    EXPECT_EQ(Page("/v1/boards/Global_Leaderboard/scores")["entries"][0]["name"].get<std::string>().rfind("x' OR '1'='1#", 0), 0u);
}

// Runs each test of the fixture once per store; the strings pick the branch in SetUp.
INSTANTIATE_TEST_SUITE_P(Stores, BoardServiceTest, ::testing::Values("memory", "sqlite", "redis"));

namespace {
class BoardRateLimitTest : public BoardServiceTest {
protected:
    // The rate is set before the base SetUp, which copies it into the service settings; set
    // afterwards it would have no effect.
    void SetUp() override {
        rate_ = 3;
        BoardServiceTest::SetUp();
    }
};
}  // namespace

// The scores 0, 1 and 2 use up the burst of 3, so the fourth submission gets 429 and its 9 must
// not reach the board, where 2 stays the best.
TEST_P(BoardRateLimitTest, RefusesATokenBeyondItsRateWith429) {
    const Player a = SignIn(), b = SignIn();
    for (int i = 0; i < 3; ++i) SubmitOk(a, "Day_LeaderBoard", i);
    auto res = Submit(a, "Day_LeaderBoard", R"({"score":9})", a.token);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 429);
    EXPECT_EQ(Page("/v1/boards/Day_LeaderBoard/scores")["entries"][0]["score"], 2.0);
    SubmitOk(b, "Day_LeaderBoard", 1);  // another player's token has its own allowance
}

// A derived fixture is a suite of its own and needs its own instantiation; without one its tests
// would not run.
INSTANTIATE_TEST_SUITE_P(Stores, BoardRateLimitTest, ::testing::Values("memory"));

TEST(BoardNamesTest, AcceptsTrimmedUtf8UpTo24CharactersAndNothingMalformed) {
    std::string cyrillic24, cyrillic25;
    // Each of these letters takes two bytes in UTF-8, so 24 of them are 48 bytes: the limit counts
    // characters, not bytes.
    for (int i = 0; i < 24; ++i) cyrillic24 += "Ж";
    cyrillic25 = cyrillic24 + "Ж";
    struct {
        std::string raw;
        const char* accepted;  // null: refused
    } cases[] = {
        {"  Родион ", "Родион"}, {cyrillic24, cyrillic24.c_str()}, {cyrillic25, nullptr},
        {"\xC0\xAF", nullptr},       // overlong "/"
        {"\xED\xA0\x80", nullptr},   // a surrogate
        {"\xF4\x90\x80\x80", nullptr},  // beyond U+10FFFF
        {"ab\xE2\x80", nullptr},     // cut short
        {"a\xC2\x85", nullptr},      // a C1 control
        {"a\xE2\x81\xA6", nullptr},  // an isolate
    };
    for (const auto& c : cases) {
        std::string why;
        auto name = CheckBoardName(c.raw, why);
        // A refusal is turned into text with its reason, so a failure shows why the name was
        // turned down.
        if (c.accepted) EXPECT_EQ(name.value_or("<refused: " + why + ">"), c.accepted);
        else EXPECT_FALSE(name) << c.raw;
    }
}

// JsonText writes text directly while ToJson builds a document. Comparing after parsing ignores
// spacing and key order but catches wrong escapes and numbers.
TEST(BoardJsonTest, TheWrittenTextReadsBackAsTheDocumentItStandsFor) {
    BoardPage page{"d2027-01-03", 7, {}};
    // The names need escaping in different ways: quotes, a backslash, a tab, a control character,
    // letters outside ASCII and nothing at all. The rank is the number of entries so far, so it
    // runs from 0 to 4.
    for (const std::string name : {"Ann#4821", "quote \" and \\ back", "tab\there\x01", "Жанна", ""})
        page.entries.push_back({"ab12", name, static_cast<std::int64_t>(page.entries.size()), 1e9});
    // 1e300 lies far beyond any 64-bit integer, so the writer must not turn a score into one on
    // the way.
    page.entries.push_back({"cd34", "big", 5, 1e300});
    EXPECT_EQ(json::parse(JsonText(page)), ToJson(page));
    EXPECT_EQ(json::parse(JsonText(page.entries[1])), ToJson(page.entries[1]));
    EXPECT_EQ(json::parse(JsonText(BoardPage{})), ToJson(BoardPage{}));
}

TEST(BoardHttpsTest, ServesTheApiOverTlsWithItsCertificateAndNothingInPlainText) {
    test::TempDir dir;
    const std::string cert = dir.File("cert.pem"), key = dir.File("key.pem");
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
                             key + " -out " + cert + " 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    auto service = std::make_shared<BoardService>(std::make_shared<MemoryBoardStore>());

    BoardServerSettings tls;
    tls.certificateFile = cert;
    tls.keyFile = key;
    BoardHttpServer server(service, tls);
    std::string error;
    ASSERT_TRUE(server.Bind(error)) << error;
    server.Start();
    httplib::SSLClient client("127.0.0.1", server.port());
    // The certificate signed itself, so it is also the authority the client has to check it
    // against.
    client.set_ca_cert_path(cert.c_str());
    client.enable_server_certificate_verification(true);
    auto signedIn = client.Post("/v1/players", "{}", "application/json");
    ASSERT_TRUE(signedIn) << httplib::to_string(signedIn.error());
    EXPECT_EQ(signedIn->status, 201);
    httplib::Client plain("127.0.0.1", server.port());
    // A plain request to a TLS port may get no answer at all, so the wait is cut to 2 seconds.
    // Either no response or a status other than 200 passes.
    plain.set_read_timeout(2);
    auto clear = plain.Get("/v1/health");
    EXPECT_TRUE(!clear || clear->status != 200);

    // A key that is not the certificate's own, or only half of the pair, is refused at the start.
    for (const auto& [certificate, privateKey] : {std::pair{cert, cert}, std::pair{cert, std::string()}}) {
        BoardServerSettings bad;
        bad.certificateFile = certificate;
        bad.keyFile = privateKey;
        BoardHttpServer refused(service, bad);
        std::string why;
        // The refusal must come from Bind, before anything is served, and must give a reason.
        EXPECT_FALSE(refused.Bind(why));
        EXPECT_FALSE(why.empty());
    }
}
