// Load on harrowfield-board: 64 clients, each with its own keep-alive connection, submitting scores
// and reading pages for a few seconds, against the server pinned to 2 cores. The health check
// through the same HTTP stack is the raw baseline; the SQLite and Redis stores run side by side.
// Counters: submissions/s, pages/s, and p50/p99 latency in ms.
#include "engine/board/BoardConnection.h"
#include "tests/engine/board/BoardProcesses.h"
#include "tests/engine/services/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

namespace {
constexpr int Clients = 64;
constexpr double Seconds = 3.0;
enum Store { Health, Sqlite, Redis };

struct Sample {
    std::vector<double> latencies;  // ms
    std::int64_t submissions = 0, pages = 0;
};

void BoardLoad(benchmark::State& state) {
    const auto kind = static_cast<Store>(state.range(0));
    hf::test::TempDir dir;
    std::unique_ptr<hf::test::Process> redis;
    std::string store = "memory";
    if (kind == Sqlite) store = "sqlite:" + dir.File("boards.sqlite3");
    if (kind == Redis) {
        redis = hf::test::StartRedis();
        store = "redis://127.0.0.1:" + std::to_string(redis->port());
    }
    const int port = hf::test::FreePort();
    hf::test::Process board({"taskset", "-c", "0,1", HF_BOARD_EXE, "--port", std::to_string(port), "--store", store, "--rate", "1000000"},
                            port);
    const std::string address = "http://127.0.0.1:" + std::to_string(port);

    for (auto _ : state) {
        std::mutex merge;
        Sample all;
        std::atomic<bool> stop{false};
        std::vector<std::thread> clients;
        for (int c = 0; c < Clients; ++c)
            clients.emplace_back([&, c] {
                hf::HttpBoardConnection connection(address, {5, 5});
                Sample mine;
                auto session = connection.SignIn();
                if (!session.ok()) return;
                for (std::int64_t i = 0; !stop; ++i) {
                    const auto start = std::chrono::steady_clock::now();
                    bool ok = false;
                    const bool read = i % 4 == 3;  // three submissions to one page read
                    if (kind == Health) ok = connection.Probe();
                    else if (read) ok = connection.Page("Global_Leaderboard", 0, 100).ok();
                    else ok = connection.Submit(session.value(), "Global_Leaderboard", (c * 7919 + i) % 100000).ok();
                    if (!ok) continue;
                    mine.latencies.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                    (read ? mine.pages : mine.submissions)++;
                }
                std::lock_guard lock(merge);
                all.latencies.insert(all.latencies.end(), mine.latencies.begin(), mine.latencies.end());
                all.submissions += mine.submissions;
                all.pages += mine.pages;
            });
        std::this_thread::sleep_for(std::chrono::duration<double>(Seconds));
        stop = true;
        for (auto& t : clients) t.join();
        std::sort(all.latencies.begin(), all.latencies.end());
        auto quantile = [&](double q) {
            return all.latencies.empty() ? 0.0 : all.latencies[static_cast<std::size_t>(q * (all.latencies.size() - 1))];
        };
        state.counters["submissions/s"] = static_cast<double>(all.submissions) / Seconds;
        state.counters["pages/s"] = static_cast<double>(all.pages) / Seconds;
        state.counters["p50_ms"] = quantile(0.5);
        state.counters["p99_ms"] = quantile(0.99);
    }
}
}  // namespace

BENCHMARK(BoardLoad)->ArgName("store")->Arg(Health)->Arg(Sqlite)->Arg(Redis)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
