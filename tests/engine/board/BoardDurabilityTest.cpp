#include "engine/board/BoardConnection.h"
#include "tests/engine/board/BoardProcesses.h"
#include "tests/engine/services/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>

using namespace hf;

namespace {
std::unique_ptr<test::Process> StartBoard(const std::string& store) {
    const int port = test::FreePort();
    return std::make_unique<test::Process>(
        std::vector<std::string>{HF_BOARD_EXE, "--port", std::to_string(port), "--store", store, "--rate", "1000000"}, port);
}
std::string Address(const test::Process& p) { return "http://127.0.0.1:" + std::to_string(p.port()); }


class BoardDurabilityTest : public ::testing::TestWithParam<std::string> {
protected:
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
        HttpBoardConnection c(Address(*board));
        auto s = c.SignIn();
        ASSERT_TRUE(s.ok()) << s.error();
        sessions.push_back(s.value());
    }
    std::vector<std::atomic<std::int64_t>> acknowledged(Players);
    std::atomic<int> acks{0};
    std::atomic<bool> killed{false};
    std::vector<std::thread> storm;
    for (int i = 0; i < Players; ++i)
        storm.emplace_back([&, i] {
            HttpBoardConnection c(Address(*board), {1, 1});
            // Each player's scores rise, so the best kept must be at least the last one acknowledged.
            for (std::int64_t score = 1;; ++score) {
                auto r = c.Submit(sessions[i], "Global_Leaderboard", score);
                if (!r.ok()) {
                    if (killed) return;
                    --score;  // a request that waited too long before the kill is sent again
                    continue;
                }
                acknowledged[i] = score;
                ++acks;
            }
        });
    auto everyoneAcknowledged = [&] {
        for (auto& a : acknowledged)
            if (a < 1) return false;
        return true;
    };
    for (int i = 0; i < 10000 && (acks < 200 || !everyoneAcknowledged()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    killed = true;
    board->Kill(SIGKILL);
    for (auto& t : storm) t.join();

    board = StartBoard(store);
    HttpBoardConnection reader(Address(*board));
    auto page = reader.Page("Global_Leaderboard", 0, 100);
    ASSERT_TRUE(page.ok()) << page.error();
    std::map<std::string, double> kept;
    for (const auto& e : page.value().entries) kept[e.playerId] = e.score;
    for (int i = 0; i < Players; ++i) {
        ASSERT_GE(acknowledged[i].load(), 1);
        EXPECT_GE(kept[sessions[i].playerId], static_cast<double>(acknowledged[i].load())) << "player " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, BoardDurabilityTest, ::testing::Values("sqlite", "redis"));
