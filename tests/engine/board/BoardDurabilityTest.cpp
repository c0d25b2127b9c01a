#include "engine/board/BoardConnection.h"
#include "tests/engine/board/BoardProcesses.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>

using namespace hf;

namespace {
std::unique_ptr<test::Process> StartBoard(int redisPort) {
    const int port = test::FreePort();
    return std::make_unique<test::Process>(
        std::vector<std::string>{HF_BOARD_EXE, "--port", std::to_string(port), "--store",
                                 "redis://127.0.0.1:" + std::to_string(redisPort), "--rate", "1000000"},
        port);
}
std::string Address(const test::Process& p) { return "http://127.0.0.1:" + std::to_string(p.port()); }
}  // namespace

TEST(BoardDurabilityTest, EveryAcknowledgedSubmissionSurvivesKill9DuringAStorm) {
    auto redis = test::StartRedis();
    auto board = StartBoard(redis->port());
    constexpr int Players = 8;
    std::vector<BoardSession> sessions;
    for (int i = 0; i < Players; ++i) {
        HttpBoardConnection c(Address(*board));
        auto s = c.SignIn();
        ASSERT_TRUE(s.ok()) << s.error();
        sessions.push_back(s.value());
    }
    std::vector<std::int64_t> acknowledged(Players, -1);
    std::atomic<int> acks{0};
    std::vector<std::thread> storm;
    for (int i = 0; i < Players; ++i)
        storm.emplace_back([&, i] {
            HttpBoardConnection c(Address(*board), {1, 1});
            // Each player's scores rise, so the best kept must be at least the last one acknowledged.
            for (std::int64_t score = 1;; ++score) {
                auto r = c.Submit(sessions[i], "Global_Leaderboard", score);
                if (!r.ok()) return;
                acknowledged[i] = score;
                ++acks;
            }
        });
    while (acks < 200) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    board->Kill(SIGKILL);
    for (auto& t : storm) t.join();

    board = StartBoard(redis->port());
    HttpBoardConnection reader(Address(*board));
    auto page = reader.Page("Global_Leaderboard", 0, 100);
    ASSERT_TRUE(page.ok()) << page.error();
    std::map<std::string, double> kept;
    for (const auto& e : page.value().entries) kept[e.playerId] = e.score;
    for (int i = 0; i < Players; ++i) {
        ASSERT_GE(acknowledged[i], 1);
        EXPECT_GE(kept[sessions[i].playerId], static_cast<double>(acknowledged[i])) << "player " << i;
    }
}
