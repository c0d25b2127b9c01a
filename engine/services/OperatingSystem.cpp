#include "engine/services/OperatingSystem.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace hf {
namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// A web address with something after the scheme, and no blanks or control characters: those
// never belong in a URL and would only confuse the opener.
bool IsWebUrl(std::string_view url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return false;
    if (url.size() == rest) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Launch(const std::string& program, const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener must not read the simulator's commands or write into the game's output.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string arg0 = program;
    std::string arg1 = url;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Warning("OperatingSystem.OpenUrl: cannot start " + program + ": " + std::strerror(rc));
        return false;
    }
    // Reaped off the frame loop: an opener may stay until the browser it started ends.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
}  // namespace

std::string_view OperatingSystem::ApplicationVersion() { return HF_VERSION; }

bool OperatingSystem::OpenUrl(std::string_view url) {
    const std::string address(url);
    if (!IsWebUrl(url)) {
        Log::Warning("OperatingSystem.OpenUrl refused (only http and https addresses open): " + address);
        return false;
    }
    if (headless_) {
        Log::Info("OperatingSystem.OpenUrl " + address);
    } else if (!Launch(urlOpener_, address)) {
        return false;
    }
    onUrlOpened.Raise(address);
    return true;
}

void OperatingSystem::SetHeadless(bool headless) { headless_ = headless; }

void OperatingSystem::SetUrlOpener(std::string program) { urlOpener_ = std::move(program); }

void OperatingSystem::SetReachable(bool reachable) {
    SetReachability(reachable ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable);
}

void OperatingSystem::SetReachability(NetworkReachability kind) {
    const bool was = IsReachable();
    reachability_ = kind;
    if (IsReachable() != was) onReachabilityChanged.Raise(IsReachable());
}

}  // namespace hf
