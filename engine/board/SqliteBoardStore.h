#pragma once
// The boards in one SQLite file (WAL): a row per player and per player and board period. A
// submission is committed before it returns, so it survives the server being killed.
#include "engine/board/BoardStore.h"

#include <mutex>

struct sqlite3;

namespace hf {

class SqliteBoardStore final : public BoardStore {
public:
    // Opens or creates the file; throws BoardStoreError when it cannot.
    explicit SqliteBoardStore(const std::string& path);
    ~SqliteBoardStore() override;
    SqliteBoardStore(const SqliteBoardStore&) = delete;
    SqliteBoardStore& operator=(const SqliteBoardStore&) = delete;

    void AddPlayer(const std::string& playerId, const std::string& tokenHash, const std::string& name) override;
    std::optional<std::string> PlayerByToken(const std::string& tokenHash) override;
    std::vector<std::string> Names(const std::vector<std::string>& playerIds) override;
    void SetName(const std::string& playerId, const std::string& name) override;
    Best SubmitBest(const std::string& boardKey, const std::string& playerId, std::int64_t score) override;
    std::vector<StoredScore> Range(const std::string& boardKey, std::int64_t offset, std::int64_t limit) override;
    std::int64_t Count(const std::string& boardKey) override;

private:
    class Statement;
    void Exec(const char* sql);
    std::mutex mutex_;  // one connection, one statement at a time
    sqlite3* db_ = nullptr;
};

}  // namespace hf
