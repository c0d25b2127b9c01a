#pragma once
// Where the boards keep players and scores. Implementations are safe to call from several
// threads at once and throw BoardStoreError when their back end fails. Each call is one trip to
// the back end where it can be, so a request costs one wait on it.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hf {

struct BoardStoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct StoredScore {
    std::string playerId;
    std::string name;
    std::int64_t score = 0;
};

struct StoredPage {
    std::int64_t total = 0;  // entries on the board
    std::vector<StoredScore> scores;
};

class BoardStore {
public:
    virtual ~BoardStore() = default;

    virtual void AddPlayer(const std::string& playerId, const std::string& tokenHash, const std::string& name) = 0;
    virtual std::optional<std::string> PlayerByToken(const std::string& tokenHash) = 0;
    // Nothing for an unknown id.
    virtual std::optional<std::string> Name(const std::string& playerId) = 0;
    virtual void SetName(const std::string& playerId, const std::string& name) = 0;

    // Keeps the higher of the stored and the given score; returns the kept score, its 0-based rank
    // and the player's name. Durable once it returns. Equal scores rank by player id, the larger
    // first.
    struct Best {
        std::int64_t score = 0;
        std::int64_t rank = 0;
        std::string name;
        bool changed = false;  // the board is not as it was before
    };
    virtual Best SubmitBest(const std::string& boardKey, const std::string& playerId, std::int64_t score) = 0;
    // Highest first, from 0-based `offset`, with the players' names.
    virtual StoredPage Range(const std::string& boardKey, std::int64_t offset, std::int64_t limit) = 0;
};

}  // namespace hf
