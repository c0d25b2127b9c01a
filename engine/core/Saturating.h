#pragma once
// Counts that grow with play stop at the ends of int instead of overflowing: an overflow is
// undefined and would turn a fortune negative.
#include <algorithm>
#include <limits>

namespace hf {

constexpr int Saturate(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingAdd(int a, int b) { return Saturate(static_cast<long long>(a) + b); }
constexpr int SaturatingSub(int a, int b) { return Saturate(static_cast<long long>(a) - b); }
constexpr int SaturatingMul(int a, int b) { return Saturate(static_cast<long long>(a) * b); }

}  // namespace hf
