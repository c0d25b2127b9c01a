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

// The part of a stored name from its "#" on, which a rename keeps.
std::string Discriminator(const std::string& name) {
    const auto hash = name.rfind('#');
    return hash == std::string::npos ? std::string() : name.substr(hash);
}
}  // namespace

BoardService::BoardService(std::shared_ptr<BoardStore> store, BoardServiceSettings settings)
    : store_(std::move(store)), settings_(std::move(settings)) {
    if (!settings_.clock) settings_.clock = SystemClock;
    if (!settings_.randomBytes) settings_.randomBytes = SystemRandom;
}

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
        session.name = "Farmer#" + std::to_string(1000 + (tag[0] << 8 | tag[1]) % 9000);
        store_->AddPlayer(session.playerId, HashToken(session.token), session.name);
        return session;
    } catch (const BoardStoreError& e) {
        return Unavailable<BoardSession>(e);
    }
}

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

BoardResult<bool> BoardService::Authorize(const std::string& playerId, const std::string& token) {
    if (token.empty()) return BoardResult<bool>::Fail(401, "a player token is required");
    std::optional<std::string> owner;
    try {
        owner = store_->PlayerByToken(HashToken(token));
    } catch (const BoardStoreError& e) {
        return Unavailable<bool>(e);
    }
    if (!owner) return BoardResult<bool>::Fail(401, "the token is not known");
    if (*owner != playerId) return BoardResult<bool>::Fail(403, "the token belongs to another player");
    if (!TakeRequest(playerId)) return BoardResult<bool>::Fail(429, "too many requests; try again shortly");
    return true;
}

BoardResult<std::string> BoardService::Rename(const std::string& playerId, const std::string& token, std::string_view name) {
    std::string why;
    auto checked = CheckBoardName(name, why);
    if (!checked) return BoardResult<std::string>::Fail(400, why);
    auto auth = Authorize(playerId, token);
    if (!auth.ok()) return BoardResult<std::string>::From(auth);
    try {
        const std::string full = *checked + Discriminator(store_->Names({playerId}).front());
        store_->SetName(playerId, full);
        return full;
    } catch (const BoardStoreError& e) {
        return Unavailable<std::string>(e);
    }
}

BoardResult<BoardEntry> BoardService::Submit(const std::string& playerId, const std::string& token, std::string_view board,
                                             std::int64_t score) {
    const BoardKind* kind = FindBoard(board);
    if (!kind) return BoardResult<BoardEntry>::Fail(404, "no such board");
    if (score < 0 || score > settings_.maxScore)
        return BoardResult<BoardEntry>::Fail(400, "the score must be a whole number from 0 to " + std::to_string(settings_.maxScore));
    auto auth = Authorize(playerId, token);
    if (!auth.ok()) return BoardResult<BoardEntry>::From(auth);
    try {
        const std::string key = std::string(board) + ":" + CurrentVersion(kind->period, settings_.clock());
        const auto best = store_->SubmitBest(key, playerId, score);
        return BoardEntry{playerId, store_->Names({playerId}).front(), best.rank, static_cast<double>(best.score)};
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
    if (!IsVersionOf(kind->period, version)) return BoardResult<BoardPage>::Fail(400, "not a version id of this board");
    return ReadPage(board, std::string(version), offset, limit);
}

BoardResult<BoardPage> BoardService::ReadPage(std::string_view board, const std::string& version, std::int64_t offset,
                                              std::int64_t limit) {
    if (offset < 0 || offset > MaxBoardOffset)
        return BoardResult<BoardPage>::Fail(400, "the offset must be from 0 to " + std::to_string(MaxBoardOffset));
    if (limit < 1 || limit > MaxBoardPageLimit)
        return BoardResult<BoardPage>::Fail(400, "the limit must be from 1 to " + std::to_string(MaxBoardPageLimit));
    try {
        const std::string key = std::string(board) + ":" + version;
        BoardPage page;
        page.versionId = version;
        page.total = store_->Count(key);
        const auto scores = store_->Range(key, offset, limit);
        std::vector<std::string> ids;
        for (const auto& s : scores) ids.push_back(s.playerId);
        const auto names = store_->Names(ids);
        for (std::size_t i = 0; i < scores.size(); ++i)
            page.entries.push_back({scores[i].playerId, names[i], offset + static_cast<std::int64_t>(i),
                                    static_cast<double>(scores[i].score)});
        return page;
    } catch (const BoardStoreError& e) {
        return Unavailable<BoardPage>(e);
    }
}

}  // namespace hf
