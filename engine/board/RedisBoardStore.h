#pragma once
// The boards in Redis: one sorted set per board period (its key carries the period as a hash tag,
// so a cluster keeps each period on one node), token hashes as plain keys and names in a hash.
// Each thread borrows a connection from a small pool; a broken one is dropped and replaced. A
// submission is one script on its board's key, sent with the name look-up in one trip. Names read
// in the last second are not read again for a page, so a page is one trip as well: a rename made
// through another server shows within that second.
#include "engine/board/BoardStore.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <unordered_map>

struct redisContext;

namespace hf {

class RedisBoardStore final : public BoardStore {
public:
    // Connects once to prove the address; throws BoardStoreError when it cannot.
    RedisBoardStore(std::string host, int port);
    ~RedisBoardStore() override;

    // "redis://HOST:PORT" → host and port; false when it is not that form.
    static bool ParseAddress(const std::string& address, std::string& host, int& port);

    void AddPlayer(const std::string& playerId, const std::string& tokenHash, const std::string& name) override;
    std::optional<std::string> PlayerByToken(const std::string& tokenHash) override;
    std::optional<std::string> Name(const std::string& playerId) override;
    void SetName(const std::string& playerId, const std::string& name) override;
    Best SubmitBest(const std::string& boardKey, const std::string& playerId, std::int64_t score) override;
    StoredPage Range(const std::string& boardKey, std::int64_t offset, std::int64_t limit) override;

private:
    class Lease;
    redisContext* Take();
    void Give(redisContext* context);
    void Remember(const std::string& playerId, const std::string& name);
    bool Recall(const std::string& playerId, std::string& name);

    std::string host_;
    int port_;
    std::mutex mutex_;
    std::vector<redisContext*> idle_;
    struct KnownName {
        std::string name;
        std::chrono::steady_clock::time_point read;
    };
    std::mutex namesMutex_;
    std::unordered_map<std::string, KnownName> names_;
};

}  // namespace hf
