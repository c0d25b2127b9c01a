#pragma once
// The leaderboard back end behind every front: anonymous sign-in, renames, best-of-period score
// submissions and pages. Every write needs the player's own token; tokens are 256 random bits and
// only their SHA-256 is stored. Safe to call from several threads. Every refusal is a result with
// an HTTP status; a store failure is 503.
#include "engine/board/BoardStore.h"
#include "engine/board/BoardTypes.h"

#include <chrono>
#include <functional>
#include <memory>
#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace hf {

struct BoardServiceSettings {
    std::int64_t maxScore = 1'000'000'000;
    // Per token: a bucket of `burst` requests refilled at this rate; beyond it, 429.
    double requestsPerSecond = 20;
    double burst = 40;
    // Unix seconds, UTC; the system clock unless set (tests move it across period boundaries).
    std::function<std::int64_t()> clock;
    // Fills the buffer with random bytes; the system's secure source unless set. Only the
    // simulator's in-memory board sets it, so its runs repeat.
    std::function<void(unsigned char*, std::size_t)> randomBytes;
    // How long a page read may be answered from memory while this service changed nothing on the
    // board: other servers sharing the store are seen within this time.
    double pageCacheSeconds = 1;
};

constexpr std::int64_t MaxBoardPageLimit = 100;
constexpr std::int64_t MaxBoardOffset = 1'000'000'000;

class BoardService {
public:
    BoardService(std::shared_ptr<BoardStore> store, BoardServiceSettings settings = {});

    BoardResult<BoardSession> SignIn();
    // A player's session again, with the current name, for the player's own token.
    BoardResult<BoardSession> Resume(const std::string& playerId, const std::string& token);
    BoardResult<std::string> Rename(const std::string& playerId, const std::string& token, std::string_view name);
    BoardResult<BoardEntry> Submit(const std::string& playerId, const std::string& token, std::string_view board,
                                   std::int64_t score);
    BoardResult<BoardPage> Page(std::string_view board, std::int64_t offset, std::int64_t limit);
    BoardResult<BoardPage> VersionPage(std::string_view board, std::string_view version, std::int64_t offset,
                                       std::int64_t limit);

    // The same for a caller in this process that owns the board (the game's embedded one): it
    // acts for a known player without a token, so none needs keeping. 404 for an unknown player.
    BoardResult<BoardSession> ResumeAsOwner(const std::string& playerId);
    BoardResult<std::string> RenameAsOwner(const std::string& playerId, std::string_view name);
    BoardResult<BoardEntry> SubmitAsOwner(const std::string& playerId, std::string_view board, std::int64_t score);

    const BoardServiceSettings& settings() const { return settings_; }
    static std::string HashToken(const std::string& token);

private:
    BoardResult<bool> Authorize(const std::string& playerId, const std::string& token);
    // The player's name, 404 for an unknown player.
    BoardResult<std::string> Known(const std::string& playerId);
    BoardResult<std::string> StoreName(const std::string& playerId, const std::string& checked);
    BoardResult<BoardEntry> Record(const std::string& playerId, std::string_view board, std::int64_t score);
    BoardResult<BoardPage> ReadPage(std::string_view board, const std::string& version, std::int64_t offset,
                                    std::int64_t limit);
    std::string RandomHex(std::size_t bytes);
    bool TakeRequest(const std::string& playerId);

    std::shared_ptr<BoardStore> store_;
    BoardServiceSettings settings_;
    struct Bucket {
        double tokens = 0;
        std::chrono::steady_clock::time_point last;
    };
    std::mutex bucketsMutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    // Token hash to player: a token never changes hands, so a known one needs no store trip.
    std::shared_mutex ownersMutex_;
    std::unordered_map<std::string, std::string> owners_;
    // Pages as last read, valid while `generation_` (bumped by every change) is what they saw.
    struct CachedPage {
        std::uint64_t generation = 0;
        std::chrono::steady_clock::time_point read;
        BoardPage page;
    };
    std::atomic<std::uint64_t> generation_{0};
    std::mutex pagesMutex_;
    std::unordered_map<std::string, CachedPage> pages_;
};

}  // namespace hf
