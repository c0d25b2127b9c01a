#pragma once
// Real processes for the board tests: a redis-server and the harrowfield-board program, each on a
// free loopback port, stopped (or killed) with the test.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace hf::test {

inline int FreePort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    close(s);
    return ntohs(addr.sin_port);
}

inline bool Accepts(int port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(s);
    return ok;
}

// Waits generously for a start: a loaded machine (or a sanitized build) may take seconds, and a
// process that exits instead is reported at once.
constexpr auto StartWithin = std::chrono::seconds(60);

class Process {
public:
    // Starts `args` and waits until it accepts on `port`.
    Process(std::vector<std::string> args, int port) : port_(port) {
        Spawn(args, -1);
        const auto deadline = std::chrono::steady_clock::now() + StartWithin;
        while (!Accepts(port_)) {
            if (Exited() || std::chrono::steady_clock::now() > deadline) Fail(args[0] + " did not listen on port " + std::to_string(port_));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // Starts `args`, a program that binds a port of its own choosing and prints
    // "listening on http://HOST:PORT" once it serves: no other process can have taken that port.
    explicit Process(std::vector<std::string> args) {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for " + args[0]);
        Spawn(args, out[1]);
        close(out[1]);
        output_ = out[0];
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + StartWithin;
        while (line.find('\n') == std::string::npos) {
            pollfd ready{output_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            char buffer[256];
            ssize_t n = 0;
            if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0 || (n = read(output_, buffer, sizeof buffer)) <= 0)
                Fail(args[0] + " did not say where it listens");
            line.append(buffer, static_cast<std::size_t>(n));
        }
        const auto colon = line.rfind(':', line.find('\n'));
        port_ = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
        if (port_ <= 0) Fail(args[0] + " said " + line);
    }
    ~Process() {
        Kill(SIGTERM);
        if (output_ >= 0) close(output_);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void Kill(int signal) {
        if (pid_ <= 0) return;
        kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
    }
    int port() const { return port_; }

private:
    // Standard output goes to `out`, or nowhere when it is -1.
    void Spawn(std::vector<std::string>& args, int out) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
        else posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            pid_ = 0;
            throw std::runtime_error("cannot start " + args[0]);
        }
    }
    bool Exited() {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        pid_ = 0;
        return true;
    }
    [[noreturn]] void Fail(const std::string& why) {
        Kill(SIGKILL);
        if (output_ >= 0) close(output_);
        output_ = -1;
        throw std::runtime_error(why);
    }

    pid_t pid_ = 0;
    int port_ = 0;
    int output_ = -1;
};

// redis-server cannot choose its own port and say it; a port another test took between FreePort
// and the bind makes it exit, and the next free port is tried.
inline std::unique_ptr<Process> StartRedis() {
    for (int attempt = 1;; ++attempt) {
        const int port = FreePort();
        try {
            return std::make_unique<Process>(std::vector<std::string>{"redis-server", "--port", std::to_string(port), "--bind",
                                                                      "127.0.0.1", "--save", "", "--appendonly", "no"},
                                             port);
        } catch (const std::runtime_error&) {
            if (attempt == 3) throw;
        }
    }
}

}  // namespace hf::test
