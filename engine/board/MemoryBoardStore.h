#pragma once
// The boards in memory: the simulator's and the tests' store, gone with the process.
#include "engine/board/BoardStore.h"

#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

namespace hf {

class MemoryBoardStore final : public BoardStore {
public:
    void AddPlayer(const std::string& playerId, const std::string& tokenHash, const std::string& name) override;
    std::optional<std::string> PlayerByToken(const std::string& tokenHash) override;
    std::vector<std::string> Names(const std::vector<std::string>& playerIds) override;
    void SetName(const std::string& playerId, const std::string& name) override;
    Best SubmitBest(const std::string& boardKey, const std::string& playerId, std::int64_t score) override;
    std::vector<StoredScore> Range(const std::string& boardKey, std::int64_t offset, std::int64_t limit) override;
    std::int64_t Count(const std::string& boardKey) override;

private:
    // Highest score first; equal scores by id, the larger first.
    struct Order {
        bool operator()(const StoredScore& a, const StoredScore& b) const {
            if (a.score != b.score) return a.score > b.score;
            return a.playerId > b.playerId;
        }
    };
    struct Board {
        std::set<StoredScore, Order> ranked;
        std::unordered_map<std::string, std::int64_t> best;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, std::string> tokens_, names_;
    std::map<std::string, Board> boards_;
};

}  // namespace hf
