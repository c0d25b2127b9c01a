#pragma once
// The boards in one SQLite file (WAL): a row per player and per player and board period. A
// submission is committed before it returns, so it survives the server being killed. Writes go
// to one writer thread, which commits the writes waiting at that moment in one transaction (a
// commit costs about the same for one row or fifty); reads go through a connection of their own,
// so a page read never waits for a commit. Both keep their statements prepared.
#include "engine/board/BoardStore.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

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
    std::optional<std::string> Name(const std::string& playerId) override;
    void SetName(const std::string& playerId, const std::string& name) override;
    Best SubmitBest(const std::string& boardKey, const std::string& playerId, std::int64_t score) override;
    StoredPage Range(const std::string& boardKey, std::int64_t offset, std::int64_t limit) override;

private:
    class Statement;
    struct Writer;
    struct Reader;
    struct Job;
    // Runs `work` in the writer's next transaction; returns once it is committed, or throws.
    void Write(std::function<void(Writer&)> work);
    void WriteBatches();

    std::unique_ptr<Writer> writer_;
    std::unique_ptr<Reader> reader_;
    std::mutex readMutex_;  // one statement at a time on the reading connection
    std::mutex queueMutex_;
    std::condition_variable queued_;
    std::deque<Job*> queue_;
    bool stopping_ = false;
    std::thread writerThread_;
};

}  // namespace hf
