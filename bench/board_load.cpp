// Load on harrowfield-board: 64 clients, each with its own keep-alive connection, submitting scores
// and reading pages of 100 (three submissions to one page), against servers pinned to cores 9 and
// 10. Redis has core 11 and the clients the rest. The health check through the same HTTP stack is
// the raw baseline. The three servers run side by side and take turns in short slices, so a load
// that other programs put on the machine falls on all of them alike. Redis keeps an append-only
// file like SQLite's log: an answered write is with the kernel either way.
// Counters per store: submissions/s, pages/s, p50/p99 latency in ms; and Redis over SQLite.
#include "engine/board/BoardConnection.h"
#include "tests/engine/board/BoardProcesses.h"
#include "tests/engine/services/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

#include <sched.h>

namespace {
constexpr int Clients = 64;
constexpr int Rounds = 6;
constexpr double SliceSeconds = 0.5;
constexpr const char* ServerCores = "9,10";
constexpr const char* RedisCore = "11";

// This process (its client threads) on every core but the servers' and Redis's.
void KeepOffServerCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return;
    for (int core : {9, 10, 11}) CPU_CLR(core, &set);
    if (CPU_COUNT(&set) > 0) sched_setaffinity(0, sizeof set, &set);
}

enum Kind { Health, Sqlite, Redis };

struct Sample {
    std::vector<double> latencies;  // ms
    std::int64_t submissions = 0, pages = 0;
    double seconds = 0;
};

std::unique_ptr<hf::test::Process> StartBoard(const std::string& store) {
    const int port = hf::test::FreePort();
    return std::make_unique<hf::test::Process>(
        std::vector<std::string>{"taskset", "-c", ServerCores, HF_BOARD_EXE, "--port", std::to_string(port), "--store", store, "--rate", "1000000"},
        port);
}

// One slice: every client signs in, then all run at once for the slice.
void Slice(Kind kind, const std::string& address, Sample& all) {
    std::mutex merge;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false}, stop{false};
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c)
        clients.emplace_back([&, c] {
            hf::HttpBoardConnection connection(address, {5, 5});
            auto session = connection.SignIn();
            ++ready;
            while (!go) std::this_thread::yield();
            if (!session.ok()) return;
            Sample mine;
            for (std::int64_t i = 0; !stop; ++i) {
                const auto start = std::chrono::steady_clock::now();
                bool ok = false;
                const bool read = i % 4 == 3;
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
    while (ready < Clients) std::this_thread::yield();
    go = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(SliceSeconds));
    stop = true;
    for (auto& t : clients) t.join();
    all.seconds += SliceSeconds;
}

void Report(benchmark::State& state, Kind kind, const std::string& name, Sample& s) {
    std::sort(s.latencies.begin(), s.latencies.end());
    auto quantile = [&](double q) { return s.latencies.empty() ? 0.0 : s.latencies[static_cast<std::size_t>(q * (s.latencies.size() - 1))]; };
    if (kind == Health) {
        state.counters[name + "_req/s"] = static_cast<double>(s.submissions + s.pages) / s.seconds;
    } else {
        state.counters[name + "_sub/s"] = static_cast<double>(s.submissions) / s.seconds;
        state.counters[name + "_pages/s"] = static_cast<double>(s.pages) / s.seconds;
    }
    state.counters[name + "_p50_ms"] = quantile(0.5);
    state.counters[name + "_p99_ms"] = quantile(0.99);
}

void BoardLoad(benchmark::State& state) {
    KeepOffServerCores();
    hf::test::TempDir dir;
    const int redisPort = hf::test::FreePort();
    hf::test::Process redis({"taskset", "-c", RedisCore, "redis-server", "--port", std::to_string(redisPort), "--bind", "127.0.0.1", "--save", "",
                             "--appendonly", "yes", "--appendfsync", "everysec", "--dir", dir.path().string()},
                            redisPort);
    struct Target {
        Kind kind;
        const char* name;
        std::unique_ptr<hf::test::Process> board;
        Sample sample;
    };
    Target targets[] = {{Health, "health", StartBoard("memory"), {}},
                        {Sqlite, "sqlite", StartBoard("sqlite:" + dir.File("boards.sqlite3")), {}},
                        {Redis, "redis", StartBoard("redis://127.0.0.1:" + std::to_string(redisPort)), {}}};
    for (auto _ : state)
        for (int round = 0; round < Rounds; ++round)
            for (auto& t : targets) Slice(t.kind, "http://127.0.0.1:" + std::to_string(t.board->port()), t.sample);
    for (auto& t : targets) Report(state, t.kind, t.name, t.sample);
    state.counters["redis_over_sqlite"] =
        targets[1].sample.submissions ? static_cast<double>(targets[2].sample.submissions) / static_cast<double>(targets[1].sample.submissions) : 0;
}
}  // namespace

BENCHMARK(BoardLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
