#pragma once
// Counts the heap allocations of the benchmark program that includes it: the C allocator's entry
// points are replaced for the whole process, shared libraries included (Bullet, Recast, the GL
// driver, SDL, ImGui), and forward to the C library's own. Every form of operator new allocates
// through them, so one count covers new, malloc, calloc, realloc and the aligned forms. Include it
// in one source file of a program only: a second copy is a link error.
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace bench {
inline std::atomic<long> allocations{0};

// Heap allocations since the program began, from every thread.
inline long Allocations() { return allocations.load(std::memory_order_relaxed); }

inline void CountAllocation() { allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace bench

// noexcept, as the C library declares them.
extern "C" {
void* malloc(std::size_t size) noexcept {
    bench::CountAllocation();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    bench::CountAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    bench::CountAllocation();
    return __libc_realloc(p, size);
}
void free(void* p) noexcept { __libc_free(p); }
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    bench::CountAllocation();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    bench::CountAllocation();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    bench::CountAllocation();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}
