/*
 * Checks names, boards, ranges and token ownership, then carries requests out on the store and
 * answers with a value or a status. Calls with a token pass through Authorize, which finds the
 * token's owner and spends from that player's request bucket; the AsOwner calls use Known to check
 * that the player exists. Both routes meet in StoreName and Record, whose changes bump a shared
 * generation counter that ReadPage compares to tell whether a cached page still holds. Buckets,
 * owners and pages each have their own mutex, and none is held during a store call.
 */
#include "engine/board/BoardService.h"

#include "engine/board/BoardNames.h"
#include "engine/board/BoardPeriods.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>

namespace hf {
namespace {
std::string Hex(const unsigned char* data, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 15]);
    }
    return out;
}

// getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes on
// until the buffer is full. Failure is thrown as a BoardStoreError, which SignIn already turns
// into a 503.
void SystemRandom(unsigned char* out, std::size_t size) {
    while (size > 0) {
        const ssize_t n = getrandom(out, size, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw BoardStoreError("no secure random source");
        }
        out += n;
        size -= static_cast<std::size_t>(n);
    }
}

std::int64_t SystemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

template <typename T>
BoardResult<T> Unavailable(const BoardStoreError& e) {
    return BoardResult<T>::Fail(503, std::string("the board store is unavailable: ") + e.what());
}

// A map that reaches its limit is emptied whole instead of evicting single entries; the cost is
// only that later calls go to the store again.
constexpr std::size_t MaxKnownTokens = 1 << 16;
constexpr std::size_t MaxCachedPages = 1 << 10;

// The part of a stored name from its "#" on, which a rename keeps.
std::string Discriminator(const std::string& name) {
    // "Farmer#5660" gives "#5660"; a name without "#" gives nothing, so its rename adds nothing.
    const auto hash = name.rfind('#');
    return hash == std::string::npos ? std::string() : name.substr(hash);
}
}  // namespace

BoardService::BoardService(std::shared_ptr<BoardStore> store, BoardServiceSettings settings)
    : store_(std::move(store)), settings_(std::move(settings)) {
    if (!settings_.clock) settings_.clock = SystemClock;
    if (!settings_.randomBytes) settings_.randomBytes = SystemRandom;
}

// The 32-byte digest becomes 64 hex digits, the form used both for the store lookup and as the key
// of owners_. Changing it would leave tokens already stored under the old form unknown.
std::string BoardService::HashToken(const std::string& token) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(token.data(), token.size(), digest, &size, EVP_sha256(), nullptr);
    return Hex(digest, size);
}

std::string BoardService::RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    settings_.randomBytes(buffer.data(), buffer.size());
    return Hex(buffer.data(), buffer.size());
}

BoardResult<BoardSession> BoardService::SignIn() {
    try {
        BoardSession session;
        session.playerId = RandomHex(16);
        session.token = RandomHex(32);
        unsigned char tag[2];
        settings_.randomBytes(tag, sizeof tag);
        // Two random bytes make a number from 0 to 65535, folded into 1000 to 9999: 0x12 and 0x34
        // give 4660, hence "Farmer#5660". Two players can draw the same number; the player id
        // tells them apart.
        session.name = "Farmer#" + std::to_string(1000 + (tag[0] << 8 | tag[1]) % 9000);
        // The store gets only the hash, so the session returned here is the one place the caller
        // can learn the token.
        store_->AddPlayer(session.playerId, HashToken(session.token), session.name);
        return session;
    } catch (const BoardStoreError& e) {
        return Unavailable<BoardSession>(e);
    }
}

// A new player starts with a full bucket. With the default settings an emptied one holds 0.25 * 20
// = 5 requests after a quarter of a second and stops filling at 40. A refused call still moves the
// time forward but keeps the fraction gained, so steady retries do not stop the refill.
bool BoardService::TakeRequest(const std::string& playerId) {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(bucketsMutex_);
    auto [it, added] = buckets_.try_emplace(playerId, Bucket{settings_.burst, now});
    Bucket& b = it->second;
    if (!added) {
        const double elapsed = std::chrono::duration<double>(now - b.last).count();
        b.tokens = std::min(settings_.burst, b.tokens + elapsed * settings_.requestsPerSecond);
        b.last = now;
    }
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
}

// The checks run from 401 through 403 to 429, with the bucket last, so a request bearing someone
// else's token does not use up the named player's allowance.
BoardResult<bool> BoardService::Authorize(const std::string& playerId, const std::string& token) {
    if (token.empty()) return BoardResult<bool>::Fail(401, "a player token is required");
    const std::string hash = HashToken(token);
    std::optional<std::string> owner;
    {
        // A shared lock lets lookups of known tokens run side by side; the owner is copied out, so
        // a later clear of the map cannot affect it.
        std::shared_lock lock(ownersMutex_);
        if (auto it = owners_.find(hash); it != owners_.end()) owner = it->second;
    }
    if (!owner) {
        try {
            owner = store_->PlayerByToken(hash);
        } catch (const BoardStoreError& e) {
            return Unavailable<bool>(e);
        }
        // Unknown tokens are not remembered, so they take no room in owners_ and each try asks the
        // store again.
        if (!owner) return BoardResult<bool>::Fail(401, "the token is not known");
        std::unique_lock lock(ownersMutex_);
        if (owners_.size() >= MaxKnownTokens) owners_.clear();
        // Two threads may look up the same token at once; emplace then leaves the first entry in
        // place.
        owners_.emplace(hash, *owner);
    }
    if (*owner != playerId) return BoardResult<bool>::Fail(403, "the token belongs to another player");
    if (!TakeRequest(playerId)) return BoardResult<bool>::Fail(429, "too many requests; try again shortly");
    return true;
}

BoardResult<std::string> BoardService::Known(const std::string& playerId) {
    try {
        auto name = store_->Name(playerId);
        if (!name) return BoardResult<std::string>::Fail(404, "no such player");
        return *name;
    } catch (const BoardStoreError& e) {
        return Unavailable<std::string>(e);
    }
}

BoardResult<BoardSession> BoardService::Resume(const std::string& playerId, const std::string& token) {
    auto auth = Authorize(playerId, token);
    if (!auth.ok()) return BoardResult<BoardSession>::From(auth);
    auto name = Known(playerId);
    if (!name.ok()) return BoardResult<BoardSession>::From(name);
    return BoardSession{playerId, token, name.value()};
}

BoardResult<BoardSession> BoardService::ResumeAsOwner(const std::string& playerId) {
    auto name = Known(playerId);
    if (!name.ok()) return BoardResult<BoardSession>::From(name);
    // The token stays empty, since an owning caller needs none.
    return BoardSession{playerId, {}, name.value()};
}

BoardResult<std::string> BoardService::Rename(const std::string& playerId, const std::string& token, std::string_view name) {
    std::string why;
    // The name is checked before the token, so an unacceptable one costs neither a store trip nor
    // a request from the bucket.
    auto checked = CheckBoardName(name, why);
    if (!checked) return BoardResult<std::string>::Fail(400, why);
    auto auth = Authorize(playerId, token);
    if (!auth.ok()) return BoardResult<std::string>::From(auth);
    return StoreName(playerId, *checked);
}

BoardResult<std::string> BoardService::RenameAsOwner(const std::string& playerId, std::string_view name) {
    std::string why;
    auto checked = CheckBoardName(name, why);
    if (!checked) return BoardResult<std::string>::Fail(400, why);
    // This must come before StoreName, which takes a missing name as empty and would go on to
    // write.
    auto known = Known(playerId);
    if (!known.ok()) return BoardResult<std::string>::From(known);
    return StoreName(playerId, *checked);
}

BoardResult<std::string> BoardService::StoreName(const std::string& playerId, const std::string& checked) {
    try {
        // A checked name holds no "#", so the result has at most the one kept from before: "Ann"
        // over "Farmer#5660" becomes "Ann#5660".
        const std::string full = checked + Discriminator(store_->Name(playerId).value_or(""));
        store_->SetName(playerId, full);
        // Bumped after the write: if it came first, a reader could fetch the old name and cache it
        // under the new generation.
        ++generation_;
        return full;
    } catch (const BoardStoreError& e) {
        return Unavailable<std::string>(e);
    }
}

BoardResult<BoardEntry> BoardService::Submit(const std::string& playerId, const std::string& token, std::string_view board,
                                             std::int64_t score) {
    if (!FindBoard(board)) return BoardResult<BoardEntry>::Fail(404, "no such board");
    if (score < 0 || score > settings_.maxScore)
        return BoardResult<BoardEntry>::Fail(400, "the score must be a whole number from 0 to " + std::to_string(settings_.maxScore));
    auto auth = Authorize(playerId, token);
    if (!auth.ok()) return BoardResult<BoardEntry>::From(auth);
    return Record(playerId, board, score);
}

BoardResult<BoardEntry> BoardService::SubmitAsOwner(const std::string& playerId, std::string_view board, std::int64_t score) {
    if (!FindBoard(board)) return BoardResult<BoardEntry>::Fail(404, "no such board");
    if (score < 0 || score > settings_.maxScore)
        return BoardResult<BoardEntry>::Fail(400, "the score must be a whole number from 0 to " + std::to_string(settings_.maxScore));
    auto known = Known(playerId);
    if (!known.ok()) return BoardResult<BoardEntry>::From(known);
    return Record(playerId, board, score);
}

// Both callers have already found the board, so the lookup here cannot give null. The clock picks
// the period when the score is recorded, giving a key such as "Week_LeaderBoard:w2026-12-28".
BoardResult<BoardEntry> BoardService::Record(const std::string& playerId, std::string_view board, std::int64_t score) {
    try {
        const std::string key = std::string(board) + ":" + CurrentVersion(FindBoard(board)->period, settings_.clock());
        auto best = store_->SubmitBest(key, playerId, score);
        // A submission that changes nothing leaves the cached pages usable.
        if (best.changed) ++generation_;
        // Score and rank come from the store's answer, not from the submitted value.
        return BoardEntry{playerId, std::move(best.name), best.rank, static_cast<double>(best.score)};
    } catch (const BoardStoreError& e) {
        return Unavailable<BoardEntry>(e);
    }
}

BoardResult<BoardPage> BoardService::Page(std::string_view board, std::int64_t offset, std::int64_t limit) {
    const BoardKind* kind = FindBoard(board);
    if (!kind) return BoardResult<BoardPage>::Fail(404, "no such board");
    return ReadPage(board, CurrentVersion(kind->period, settings_.clock()), offset, limit);
}

BoardResult<BoardPage> BoardService::VersionPage(std::string_view board, std::string_view version, std::int64_t offset,
                                                 std::int64_t limit) {
    const BoardKind* kind = FindBoard(board);
    if (!kind) return BoardResult<BoardPage>::Fail(404, "no such board");
    // This also keeps arbitrary text out of the store and cache keys.
    if (!IsVersionOf(kind->period, version)) return BoardResult<BoardPage>::Fail(400, "not a version id of this board");
    return ReadPage(board, std::string(version), offset, limit);
}

BoardResult<BoardPage> BoardService::ReadPage(std::string_view board, const std::string& version, std::int64_t offset,
                                              std::int64_t limit) {
    if (offset < 0 || offset > MaxBoardOffset)
        return BoardResult<BoardPage>::Fail(400, "the offset must be from 0 to " + std::to_string(MaxBoardOffset));
    if (limit < 1 || limit > MaxBoardPageLimit)
        return BoardResult<BoardPage>::Fail(400, "the limit must be from 1 to " + std::to_string(MaxBoardPageLimit));
    const std::string key = std::string(board) + ":" + version;
    // Offset and limit are part of the key, as in "Day_LeaderBoard:d2027-01-02:0:100", so
    // overlapping pages are cached separately.
    const std::string cacheKey = key + ":" + std::to_string(offset) + ":" + std::to_string(limit);
    // Taken before the store is read, so a slow read counts towards the page's age.
    const auto now = std::chrono::steady_clock::now();
    const auto fresh = std::chrono::duration<double>(settings_.pageCacheSeconds);
    // Read before the store, so a change made during the read leaves the cached page outdated.
    const std::uint64_t generation = generation_;
    {
        std::lock_guard lock(pagesMutex_);
        // Both tests are needed: the generation catches changes made through this service, on
        // whichever board, and the age limits how long changes by other servers stay unseen.
        if (auto it = pages_.find(cacheKey); it != pages_.end() && it->second.generation == generation && now - it->second.read < fresh)
            return it->second.page;
    }
    try {
        StoredPage stored = store_->Range(key, offset, limit);
        BoardPage page;
        page.versionId = version;
        page.total = stored.total;
        page.entries.reserve(stored.scores.size());
        for (std::size_t i = 0; i < stored.scores.size(); ++i) {
            auto& s = stored.scores[i];
            // Ranks count from zero over the whole board: with offset 50, the third row gets 52.
            page.entries.push_back({std::move(s.playerId), std::move(s.name), offset + static_cast<std::int64_t>(i), static_cast<double>(s.score)});
        }
        std::lock_guard lock(pagesMutex_);
        if (pages_.size() >= MaxCachedPages) pages_.clear();
        // Threads that missed together each read the store, and the last to finish leaves its page
        // here.
        pages_[cacheKey] = {generation, now, page};
        return page;
    } catch (const BoardStoreError& e) {
        return Unavailable<BoardPage>(e);
    }
}

}  // namespace hf
