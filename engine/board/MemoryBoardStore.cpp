#include "engine/board/MemoryBoardStore.h"

#include <iterator>

namespace hf {

void MemoryBoardStore::AddPlayer(const std::string& playerId, const std::string& tokenHash, const std::string& name) {
    std::lock_guard lock(mutex_);
    tokens_[tokenHash] = playerId;
    names_[playerId] = name;
}

std::optional<std::string> MemoryBoardStore::PlayerByToken(const std::string& tokenHash) {
    std::lock_guard lock(mutex_);
    auto it = tokens_.find(tokenHash);
    if (it == tokens_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> MemoryBoardStore::Names(const std::vector<std::string>& playerIds) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(playerIds.size());
    for (const auto& id : playerIds) {
        auto it = names_.find(id);
        out.push_back(it == names_.end() ? std::string() : it->second);
    }
    return out;
}

void MemoryBoardStore::SetName(const std::string& playerId, const std::string& name) {
    std::lock_guard lock(mutex_);
    names_[playerId] = name;
}

BoardStore::Best MemoryBoardStore::SubmitBest(const std::string& boardKey, const std::string& playerId, std::int64_t score) {
    std::lock_guard lock(mutex_);
    Board& board = boards_[boardKey];
    auto [it, added] = board.best.try_emplace(playerId, score);
    if (!added && it->second < score) {
        board.ranked.erase({playerId, it->second});
        it->second = score;
        added = true;
    }
    if (added) board.ranked.insert({playerId, score});
    const auto pos = board.ranked.find({playerId, it->second});
    return {it->second, static_cast<std::int64_t>(std::distance(board.ranked.begin(), pos))};
}

std::vector<StoredScore> MemoryBoardStore::Range(const std::string& boardKey, std::int64_t offset, std::int64_t limit) {
    std::lock_guard lock(mutex_);
    std::vector<StoredScore> out;
    auto b = boards_.find(boardKey);
    if (b == boards_.end() || offset >= static_cast<std::int64_t>(b->second.ranked.size())) return out;
    auto it = std::next(b->second.ranked.begin(), offset);
    for (; it != b->second.ranked.end() && static_cast<std::int64_t>(out.size()) < limit; ++it) out.push_back(*it);
    return out;
}

std::int64_t MemoryBoardStore::Count(const std::string& boardKey) {
    std::lock_guard lock(mutex_);
    auto b = boards_.find(boardKey);
    return b == boards_.end() ? 0 : static_cast<std::int64_t>(b->second.ranked.size());
}

}  // namespace hf
