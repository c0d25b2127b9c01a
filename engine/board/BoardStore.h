#pragma once
// Where the boards keep players and scores. Implementations are safe to call from several
// threads at once and throw BoardStoreError when their back end fails.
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
    std::int64_t score = 0;
};

class BoardStore {
public:
    virtual ~BoardStore() = default;

    virtual void AddPlayer(const std::string& playerId, const std::string& tokenHash, const std::string& name) = 0;
    virtual std::optional<std::string> PlayerByToken(const std::string& tokenHash) = 0;
    // One name per id, empty for an unknown id.
    virtual std::vector<std::string> Names(const std::vector<std::string>& playerIds) = 0;
    virtual void SetName(const std::string& playerId, const std::string& name) = 0;

    // Keeps the higher of the stored and the given score; returns the kept score and its 0-based
    // rank. Durable once it returns. Equal scores rank by player id, the larger first.
    struct Best {
        std::int64_t score = 0;
        std::int64_t rank = 0;
    };
    virtual Best SubmitBest(const std::string& boardKey, const std::string& playerId, std::int64_t score) = 0;
    // Highest first, from 0-based `offset`.
    virtual std::vector<StoredScore> Range(const std::string& boardKey, std::int64_t offset, std::int64_t limit) = 0;
    virtual std::int64_t Count(const std::string& boardKey) = 0;
};

}  // namespace hf
