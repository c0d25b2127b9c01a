#pragma once
// What a leaderboard answers, shared by the service, its HTTP face and the game's client.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hf {

struct BoardEntry {
    std::string playerId;
    std::string name;
    std::int64_t rank = 0;  // 0-based
    double score = 0;
};

struct BoardPage {
    std::string versionId;
    std::int64_t total = 0;  // entries on the board, not only in the page
    std::vector<BoardEntry> entries;
};

struct BoardSession {
    std::string playerId;
    std::string token;
    std::string name;
};

// A player as the board shows it to the player's own token: no secret in it.
struct BoardPlayer {
    std::string playerId;
    std::string name;
};

// A value, or the HTTP status and message of the refusal.
template <typename T>
class BoardResult {
public:
    BoardResult(T value) : value_(std::move(value)) {}
    static BoardResult Fail(int status, std::string message) {
        BoardResult r;
        r.status_ = status;
        r.error_ = std::move(message);
        return r;
    }
    template <typename U>
    static BoardResult From(const BoardResult<U>& failed) {
        return Fail(failed.status(), failed.error());
    }

    bool ok() const { return value_.has_value(); }
    const T& value() const { return *value_; }
    T& value() { return *value_; }
    int status() const { return status_; }
    const std::string& error() const { return error_; }

private:
    BoardResult() = default;
    std::optional<T> value_;
    int status_ = 200;
    std::string error_;
};

}  // namespace hf
