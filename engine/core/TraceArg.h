#pragma once
// Turns event arguments into printable values for the simulator's `trace` output.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace hf {

using TraceValue = std::variant<std::monostate, bool, long long, double, std::string>;

// Enums opt in by providing `std::string_view EnumName(E)` found by argument-dependent lookup.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumName(e) } -> std::convertible_to<std::string_view>;
};

// Objects print their name when they expose `const std::string& TraceName() const`.
template <typename T>
concept TraceNamed = requires(const T& t) {
    { t.TraceName() } -> std::convertible_to<std::string>;
};

template <typename T>
TraceValue ToTraceValue(const T& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) return v;
    else if constexpr (NamedEnum<D>) return std::string(EnumName(v));
    else if constexpr (std::is_enum_v<D>) return static_cast<long long>(v);
    else if constexpr (std::is_integral_v<D>) return static_cast<long long>(v);
    else if constexpr (std::is_floating_point_v<D>) return static_cast<double>(v);
    else if constexpr (std::is_convertible_v<D, std::string_view>) return std::string(std::string_view(v));
    else if constexpr (std::is_pointer_v<D>) {
        if (!v) return std::monostate{};
        if constexpr (TraceNamed<std::remove_pointer_t<D>>) return std::string(v->TraceName());
        else return std::string("object");
    } else if constexpr (TraceNamed<D>) return std::string(v.TraceName());
    else return std::string("object");
}

}  // namespace hf
