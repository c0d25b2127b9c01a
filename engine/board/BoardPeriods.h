#pragma once
// The three boards and their periods: the all-time board never resets, the weekly one at Monday
// 00:00 UTC, the daily one at 00:00 UTC. A period's version id names its first day:
// "all", "w2026-12-28", "d2027-01-02".
#include <cstdint>
#include <string>
#include <string_view>

namespace hf {

enum class BoardPeriod { AllTime, Week, Day };

struct BoardKind {
    std::string_view id;
    BoardPeriod period;
};

// Null for a board that does not exist.
const BoardKind* FindBoard(std::string_view id);
std::string CurrentVersion(BoardPeriod period, std::int64_t unixSeconds);
// A well-formed version id of that period (any date, past or future).
bool IsVersionOf(BoardPeriod period, std::string_view version);

}  // namespace hf
