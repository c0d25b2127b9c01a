#pragma once
// The boards in memory: the simulator's and the tests' store, gone with the process.
#include "engine/board/BoardStore.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

namespace hf {

class MemoryBoardStore final : public BoardStore {
public:
    void AddPlayer(const std::string& playerId, const std::string& tokenHash, const std::string& name) override;
    std::optional<std::string> PlayerByToken(const std::string& tokenHash) override;
    std::optional<std::string> Name(const std::string& playerId) override;
    void SetName(const std::string& playerId, const std::string& name) override;
    Best SubmitBest(const std::string& boardKey, const std::string& playerId, std::int64_t score) override;
    StoredPage Range(const std::string& boardKey, std::int64_t offset, std::int64_t limit) override;

private:
    // Highest score first; equal scores by id, the larger first.
    using Ranked = std::pair<std::int64_t, std::string>;  // score, player id
    struct Board {
        std::set<Ranked, std::greater<>> ranked;
        std::unordered_map<std::string, std::int64_t> best;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, std::string> tokens_, names_;
    std::map<std::string, Board> boards_;
};

}  // namespace hf
