/*
 * Keeps players and boards in maps behind one mutex, which each method holds from start to end. A
 * board stores its scores twice: by player, to find the old best, and in a sorted set, to give
 * ranks and pages. SubmitBest must change both together, or ranks and pages would show outdated
 * scores.
 */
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

std::optional<std::string> MemoryBoardStore::Name(const std::string& playerId) {
    std::lock_guard lock(mutex_);
    auto it = names_.find(playerId);
    if (it == names_.end()) return std::nullopt;
    return it->second;
}

void MemoryBoardStore::SetName(const std::string& playerId, const std::string& name) {
    std::lock_guard lock(mutex_);
    names_[playerId] = name;
}

BoardStore::Best MemoryBoardStore::SubmitBest(const std::string& boardKey, const std::string& playerId, std::int64_t score) {
    std::lock_guard lock(mutex_);
    Board& board = boards_[boardKey];
    auto [it, added] = board.best.try_emplace(playerId, score);
    // The old pair is erased before the score changes, because the set finds it by its old value.
    // With 40 stored, submitting 50 replaces {40, id} by {50, id}; submitting 30 or 40 changes
    // nothing.
    if (!added && it->second < score) {
        board.ranked.erase({it->second, playerId});
        it->second = score;
        added = true;
    }
    if (added) board.ranked.insert({it->second, playerId});
    const auto pos = board.ranked.find({it->second, playerId});
    auto name = names_.find(playerId);
    // The rank is the number of steps from the top, so the cost grows with the rank.
    return {it->second, static_cast<std::int64_t>(std::distance(board.ranked.begin(), pos)),
            name == names_.end() ? std::string() : name->second, added};
}

StoredPage MemoryBoardStore::Range(const std::string& boardKey, std::int64_t offset, std::int64_t limit) {
    std::lock_guard lock(mutex_);
    StoredPage page;
    auto b = boards_.find(boardKey);
    if (b == boards_.end()) return page;
    page.total = static_cast<std::int64_t>(b->second.ranked.size());
    // Keeps std::next below from stepping past the end of the set; the total is still reported.
    if (offset >= page.total) return page;
    for (auto it = std::next(b->second.ranked.begin(), offset);
         it != b->second.ranked.end() && static_cast<std::int64_t>(page.scores.size()) < limit; ++it) {
        auto name = names_.find(it->second);
        page.scores.push_back({it->second, name == names_.end() ? std::string() : name->second, it->first});
    }
    return page;
}

}  // namespace hf
