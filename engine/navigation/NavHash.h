#pragma once
// FNV-1a, 64 bit: a stable key for the nav mesh cache and a checksum of its files.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace hf {

struct NavHash {
    std::uint64_t value = 14695981039346656037ull;

    void AddBytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    template <typename T>
    void Add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes(&v, sizeof v);
    }
};

}  // namespace hf
