/*
 * Kills a board server with SIGKILL while eight players submit scores, restarts it on the same
 * store and checks that no acknowledged score is lost. The server is a real child process, since a
 * kill cannot be tried on a service inside the test. Player threads record each score only after
 * its acknowledgement; the main thread kills, joins them and then compares those records with the
 * restarted board's page. The same test runs against SQLite and Redis.
 */
#include "engine/board/BoardConnection.h"
#include "tests/engine/board/BoardProcesses.h"
#include "tests/engine/services/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>

using namespace hf;

namespace {
// Port 0 lets the system choose a free port, which Address reads back. The high rate keeps the
// server's request limit from refusing the storm.
std::unique_ptr<test::Process> StartBoard(const std::string& store) {
    return std::make_unique<test::Process>(std::vector<std::string>{HF_BOARD_EXE, "--port", "0", "--store", store, "--rate", "1000000"});
}
std::string Address(const test::Process& p) { return "http://127.0.0.1:" + std::to_string(p.port()); }
// Time enough that a loaded machine never fails a request the test relies on; a killed server
// still fails the storm's requests at once (the connection is reset or refused).
constexpr BoardHttpTimeouts Patient{30, 30};


class BoardDurabilityTest : public ::testing::TestWithParam<std::string> {
protected:
    // Redis runs as a process of its own, held by the fixture, so it outlives the killed board;
    // the SQLite file likewise stays in the temporary directory until the test ends.
    std::string Store() {
        if (GetParam() == "sqlite") return "sqlite:" + dir_.File("boards.sqlite3");
        redis_ = test::StartRedis();
        return "redis://127.0.0.1:" + std::to_string(redis_->port());
    }
    test::TempDir dir_;
    std::unique_ptr<test::Process> redis_;
};
}  // namespace

TEST_P(BoardDurabilityTest, EveryAcknowledgedSubmissionSurvivesKill9DuringAStorm) {
    const std::string store = Store();
    auto board = StartBoard(store);
    constexpr int Players = 8;
    std::vector<BoardSession> sessions;
    for (int i = 0; i < Players; ++i) {
        HttpBoardConnection c(Address(*board), Patient);
        auto s = c.SignIn();
        ASSERT_TRUE(s.ok()) << s.error();
        sessions.push_back(s.value());
    }
    std::vector<std::atomic<std::int64_t>> acknowledged(Players);
    // Each thread writes only its own slot, and the slots are read after the join, so plain
    // strings need no lock.
    std::vector<std::string> failures(Players);
    std::atomic<int> acks{0}, refused{0};
    std::atomic<bool> killed{false};
    std::vector<std::thread> storm;
    for (int i = 0; i < Players; ++i)
        storm.emplace_back([&, i] {
            HttpBoardConnection c(Address(*board), Patient);
            // Each player's scores rise, so the best kept must be at least the last one acknowledged.
            for (std::int64_t score = 1;; ++score) {
                auto r = c.Submit(sessions[i], "Global_Leaderboard", score);
                if (!r.ok()) {
                    // After the kill a failed request is expected and just ends the thread. Before
                    // it, a failure is a refusal, which is recorded and ends the wait below.
                    if (killed) return;
                    failures[i] = r.error();
                    ++refused;
                    return;
                }
                // Stored only after a good answer. The kill may strike between saving a score and
                // answering, so the store can hold 58 when 57 was the last acknowledged; hence the
                // final check asks for at least, not equal.
                acknowledged[i] = score;
                ++acks;
            }
        });
    auto everyoneAcknowledged = [&] {
        for (auto& a : acknowledged)
            if (a < 1) return false;
        return true;
    };
    // The kill waits for the storm to be under way, however slow the machine is today.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while ((acks < 200 || !everyoneAcknowledged()) && refused == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Set before the kill, so that a request broken by it finds the flag up and is not taken for a
    // refusal.
    killed = true;
    board->Kill(SIGKILL);
    for (auto& t : storm) t.join();

    for (int i = 0; i < Players; ++i) EXPECT_EQ(failures[i], "") << "player " << i << " was refused before the kill";

    // The new process chooses its own port, so the reader must ask for the address again. The
    // storm's threads also read this pointer, which is why they are joined first.
    board = StartBoard(store);
    HttpBoardConnection reader(Address(*board), Patient);
    auto page = reader.Page("Global_Leaderboard", 0, 100);
    ASSERT_TRUE(page.ok()) << page.error();
    std::map<std::string, double> kept;
    for (const auto& e : page.value().entries) kept[e.playerId] = e.score;
    for (int i = 0; i < Players; ++i) {
        ASSERT_GE(acknowledged[i].load(), 1);
        // A player missing from the page reads as 0 from the map, and since the acknowledged score
        // is at least 1, a lost entry fails here as well.
        EXPECT_GE(kept[sessions[i].playerId], static_cast<double>(acknowledged[i].load())) << "player " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, BoardDurabilityTest, ::testing::Values("sqlite", "redis"));
