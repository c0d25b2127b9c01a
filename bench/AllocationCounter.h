#pragma once
// Counts the heap allocations of the benchmark program that includes it, by replacing the global
// operator new. Include it in one source file of a program only: the replacement functions must
// not be inline, so a second copy is a link error.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> allocations{0};

// Allocations through operator new since the program began.
inline long Allocations() { return allocations.load(std::memory_order_relaxed); }
}  // namespace bench

// None of the three is inlined, so the compiler does not pair a new-expression with the
// malloc() and free() inside.
[[gnu::noinline]] void* operator new(std::size_t size) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
