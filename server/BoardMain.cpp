// harrowfield-board: the leaderboard service as its own program.
//   harrowfield-board [--host H] [--port P] [--store redis://HOST:PORT|sqlite:FILE|memory] [--max-score N]
//                     [--rate N] [--cert FILE --key FILE]
// Prints "listening on http(s)://H:P" once it serves; SIGINT or SIGTERM stop it.
#include "engine/board/BoardHttpServer.h"
#include "engine/board/MemoryBoardStore.h"
#include "engine/board/RedisBoardStore.h"
#include "engine/board/SqliteBoardStore.h"

#include <csignal>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>

namespace {
// Returns 2 for main to exit with, which sets a wrong command line apart from a store or port that
// fails to open, where main returns 1.
int Usage(const std::string& why) {
    std::cerr << "harrowfield-board: " << why << "\n"
              << "usage: harrowfield-board [--host H] [--port P] [--store redis://HOST:PORT|sqlite:FILE|memory] [--max-score N]"
                 " [--rate N] [--cert FILE --key FILE]\n";
    return 2;
}

// The whole text has to be a number within the limits: "80x" fails because parsing stops before
// the x, and "70000" fails as a port because it is above 65535. `out` may be changed even when the
// result is false.
bool Number(const std::string& text, long long lo, long long hi, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}
}  // namespace

int main(int argc, char** argv) {
    hf::BoardServerSettings server;
    hf::BoardServiceSettings service;
    std::string store = "redis://127.0.0.1:6379";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Options come strictly in pairs, and this is checked before the name is looked at, so a
        // lone unknown option is reported as lacking its value.
        if (i + 1 >= argc) return Usage("missing value after " + arg);
        const std::string value = argv[++i];
        long long n = 0;
        // A number that fails its check makes its branch false and falls through to the last else,
        // so "--port 70000" is reported as a bad option.
        if (arg == "--host") server.host = value;
        else if (arg == "--port" && Number(value, 0, 65535, n)) server.port = static_cast<int>(n);
        else if (arg == "--store") store = value;
        else if (arg == "--max-score" && Number(value, 0, 1LL << 53, n)) service.maxScore = n;
        else if (arg == "--rate" && Number(value, 1, 1000000, n)) service.requestsPerSecond = service.burst = static_cast<double>(n);
        else if (arg == "--cert") server.certificateFile = value;
        else if (arg == "--key") server.keyFile = value;
        else return Usage("bad option " + arg + " " + value);
    }

    std::shared_ptr<hf::BoardStore> boards;
    std::string redisHost;
    int redisPort = 0;
    try {
        // "sqlite:" is seven characters long, so the size check refuses it without a file name.
        if (store == "memory") boards = std::make_shared<hf::MemoryBoardStore>();
        else if (store.rfind("sqlite:", 0) == 0 && store.size() > 7) boards = std::make_shared<hf::SqliteBoardStore>(store.substr(7));
        else if (hf::RedisBoardStore::ParseAddress(store, redisHost, redisPort))
            boards = std::make_shared<hf::RedisBoardStore>(redisHost, redisPort);
        else return Usage("--store must be memory, sqlite:FILE or redis://HOST:PORT");
    } catch (const hf::BoardStoreError& e) {
        std::cerr << "harrowfield-board: " << e.what() << "\n";
        return 1;
    }

    // The stop signals wait for the main thread; every thread started after this inherits the mask.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    // Writing to a connection the client has closed then returns an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    hf::BoardHttpServer http(std::make_shared<hf::BoardService>(boards, service), server);
    std::string error;
    if (!http.Bind(error)) {
        std::cerr << "harrowfield-board: " << error << "\n";
        return 1;
    }
    http.Start();
    const bool tls = !server.certificateFile.empty();
    // Asks the server for its port because port 0 is accepted and lets the system choose one. endl
    // flushes, so a program reading the output through a pipe sees the line at once.
    std::cout << "listening on " << (tls ? "https://" : "http://") << server.host << ":" << http.port() << std::endl;
    int signal = 0;
    sigwait(&stop, &signal);
    http.Stop();
    return 0;
}
