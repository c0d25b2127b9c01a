/*
 * Gives each look-touch choice a text name and turns such a name back into the choice; parsing
 * compares against the naming function, so both directions share one spelling.
 */
#pragma once
// Which of the tracked look touches turn the view.
#include <optional>
#include <string_view>

enum class TouchDetectMode { FirstTouch = 0, LastTouch = 1, All = 2 };

constexpr std::string_view EnumName(TouchDetectMode m) {
    switch (m) {
        case TouchDetectMode::FirstTouch: return "FirstTouch";
        case TouchDetectMode::LastTouch: return "LastTouch";
        case TouchDetectMode::All: return "All";
    }
    // Reached only when the value is none of the enumerators, for example after a cast from an
    // integer.
    return "All";
}

inline std::optional<TouchDetectMode> ParseTouchDetectMode(std::string_view text) {
    for (TouchDetectMode m : {TouchDetectMode::FirstTouch, TouchDetectMode::LastTouch, TouchDetectMode::All})
        if (EnumName(m) == text) return m;
    return std::nullopt;
}
