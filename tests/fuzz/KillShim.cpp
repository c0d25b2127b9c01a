// Loaded with LD_PRELOAD: counts the writes, syncs and truncations made to files whose path starts
// with HF_KILL_PATH (the store and its journal) and kills the process with SIGKILL just before the
// HF_KILL_AT-th one, as a power cut or an OOM kill would. With HF_KILL_AT unset or 0 it only
// counts, and prints the count to HF_KILL_COUNT_FILE at exit.
#include <dlfcn.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
long g_count = 0;

bool Watched(int fd) {
    const char* prefix = std::getenv("HF_KILL_PATH");
    if (!prefix || !*prefix) return false;
    char link[64], path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = 0;
    return std::strncmp(path, prefix, std::strlen(prefix)) == 0;
}

void Count(int fd) {
    if (!Watched(fd)) return;
    ++g_count;
    const char* at = std::getenv("HF_KILL_AT");
    if (at && std::atol(at) > 0 && g_count == std::atol(at)) raise(SIGKILL);
}

void Report() {
    const char* file = std::getenv("HF_KILL_COUNT_FILE");
    if (!file) return;
    std::FILE* f = std::fopen(file, "w");
    if (!f) return;
    std::fprintf(f, "%ld\n", g_count);
    std::fclose(f);
}

__attribute__((constructor)) void Start() { std::atexit(Report); }
}  // namespace

#define FORWARD(ret, name, params, args)                                                    \
    extern "C" ret name params {                                                            \
        using Real = ret(*) params;                                                         \
        static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, #name));                 \
        Count(fd);                                                                          \
        return real args;                                                                   \
    }

FORWARD(ssize_t, write, (int fd, const void* buf, size_t n), (fd, buf, n))
FORWARD(ssize_t, pwrite, (int fd, const void* buf, size_t n, off_t off), (fd, buf, n, off))
FORWARD(ssize_t, pwrite64, (int fd, const void* buf, size_t n, off_t off), (fd, buf, n, off))
FORWARD(int, fsync, (int fd), (fd))
FORWARD(int, fdatasync, (int fd), (fd))
FORWARD(int, ftruncate, (int fd, off_t len), (fd, len))
FORWARD(int, ftruncate64, (int fd, off_t len), (fd, len))
