/*
 * Stores boards in Redis as sorted sets, with the names in one hash and a key for each token hash.
 * Each operation leases a connection from a pool, queues its commands so that several share a
 * trip, and reads the replies in the order they were queued. Names that were read or written are
 * also remembered in the process for a short time, which often spares Range a second trip. The
 * pool and the remembered names have separate mutexes, and neither is held while waiting for
 * Redis.
 */
#include "engine/board/RedisBoardStore.h"

#include <hiredis/hiredis.h>
#include <openssl/evp.h>

#include <charconv>
#include <cmath>

namespace hf {
namespace {
using Reply = std::unique_ptr<redisReply, decltype(&freeReplyObject)>;

// In a Redis cluster the text in braces alone decides the key's slot.
std::string BoardKey(const std::string& boardKey) { return "hfb:board:{" + boardKey + "}"; }
std::string TokenKey(const std::string& tokenHash) { return "hfb:token:" + tokenHash; }
constexpr const char* NamesKey = "hfb:names";
constexpr std::size_t MaxKnownNames = 1 << 16;
// A name changed by another process can show its old form in Range for up to this long.
constexpr auto NameFresh = std::chrono::seconds(1);

// Redis keeps sorted-set scores as doubles, so whole numbers beyond 2^53 may come back rounded. A
// nil reply throws.
std::int64_t ToInt(const redisReply* r) {
    if (r->type == REDIS_REPLY_INTEGER) return r->integer;
    if (r->type == REDIS_REPLY_STRING) {
        // Scores come back as text ("12", or "1.2e+3" for large ones).
        const double d = std::strtod(std::string(r->str, r->len).c_str(), nullptr);
        return static_cast<std::int64_t>(std::llround(d));
    }
    throw BoardStoreError("redis: unexpected reply type");
}

// Raises a player's best on one board and answers the kept score, its rank from the top and
// whether the board changed. Its values come as arguments, never as script text.
constexpr const char* SubmitScript = R"(local changed = redis.call('ZADD', KEYS[1], 'GT', 'CH', ARGV[1], ARGV[2])
return {redis.call('ZSCORE', KEYS[1], ARGV[2]), redis.call('ZREVRANK', KEYS[1], ARGV[2]), changed})";

// The name Redis caches the script under, so a call sends only the digest.
const std::string& SubmitScriptDigest() {
    // Worked out once from the script text itself, so a changed script gets a new digest. EVALSHA
    // takes the SHA-1 as hex digits, two for each byte.
    static const std::string digest = [] {
        unsigned char raw[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        EVP_Digest(SubmitScript, std::char_traits<char>::length(SubmitScript), raw, &size, EVP_sha1(), nullptr);
        static constexpr char digits[] = "0123456789abcdef";
        std::string hex;
        for (unsigned int i = 0; i < size; ++i) {
            hex.push_back(digits[raw[i] >> 4]);
            hex.push_back(digits[raw[i] & 15]);
        }
        return hex;
    }();
    return digest;
}

// A nil reply, such as a missing name, becomes an empty string.
std::string Text(const redisReply* r) { return r->type == REDIS_REPLY_STRING ? std::string(r->str, r->len) : std::string(); }
}  // namespace

// A pooled connection for one call; a connection that failed is closed instead of returned.
class RedisBoardStore::Lease {
public:
    // If Take throws, the lease was never built and its destructor does not run, so there is
    // nothing to give back.
    explicit Lease(RedisBoardStore& store) : store_(store), context_(store.Take()) {}
    ~Lease() {
        // hiredis sets err on a connection or protocol failure, after which the context cannot be
        // used again.
        if (context_ && context_->err == 0) store_.Give(context_);
        else if (context_) redisFree(context_);
    }
    // A copy would give the same connection back twice.
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Reply Command(const std::vector<std::string>& args) {
        AppendCommand(args);
        return Next();
    }
    // Only queues the command in hiredis's output buffer, which copies the arguments, so the local
    // vectors may go. Lengths are passed along, so values may hold spaces or zero bytes. Each
    // queued command needs its own read.
    void AppendCommand(const std::vector<std::string>& args) {
        std::vector<const char*> argv;
        std::vector<std::size_t> lens;
        for (const auto& a : args) {
            argv.push_back(a.data());
            lens.push_back(a.size());
        }
        if (redisAppendCommandArgv(context_, static_cast<int>(argv.size()), argv.data(), lens.data()) != REDIS_OK)
            throw BoardStoreError(std::string("redis: ") + context_->errstr);
    }
    Reply Next() {
        Reply reply = NextOrError();
        if (reply->type == REDIS_REPLY_ERROR) throw BoardStoreError("redis: " + std::string(reply->str, reply->len));
        return reply;
    }
    // The next reply, an error reply included.
    Reply NextOrError() {
        void* raw = nullptr;
        // redisGetReply sends what is still queued before it waits, so the first read sends all
        // the queued commands together.
        if (redisGetReply(context_, &raw) != REDIS_OK || !raw)
            throw BoardStoreError(std::string("redis: ") + (context_->err ? context_->errstr : "no reply"));
        return Reply(static_cast<redisReply*>(raw), &freeReplyObject);
    }

private:
    RedisBoardStore& store_;
    redisContext* context_;
};

RedisBoardStore::RedisBoardStore(std::string host, int port) : host_(std::move(host)), port_(port) {
    // Opens one connection at once, so an unreachable server throws here rather than on the first
    // request, and leaves it in the pool.
    Give(Take());
}

RedisBoardStore::~RedisBoardStore() {
    // Frees idle connections; a leased one is not in this list, so leases must end before the
    // store does.
    for (auto* c : idle_) redisFree(c);
}

bool RedisBoardStore::ParseAddress(const std::string& address, std::string& host, int& port) {
    constexpr std::string_view scheme = "redis://";
    if (address.rfind(scheme, 0) != 0) return false;
    const std::string rest = address.substr(scheme.size());
    const auto colon = rest.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    const std::string portText = rest.substr(colon + 1);
    int value = 0;
    auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
    // The end check refuses trailing characters, as in "6379x"; an empty port already fails in
    // from_chars.
    if (ec != std::errc() || end != portText.data() + portText.size() || value < 1 || value > 65535) return false;
    host = rest.substr(0, colon);
    port = value;
    return true;
}

redisContext* RedisBoardStore::Take() {
    {
        // The lock ends with this block, so a slow connect below does not hold up threads that
        // could use an idle connection.
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            auto* c = idle_.back();
            idle_.pop_back();
            return c;
        }
    }
    // Two seconds, for connecting and then for each wait on the socket.
    const timeval timeout{2, 0};
    redisContext* c = redisConnectWithTimeout(host_.c_str(), port_, timeout);
    if (!c) throw BoardStoreError("redis: out of memory");
    if (c->err) {
        // The message is copied first because errstr belongs to the context that is about to be
        // freed.
        std::string error = "redis at " + host_ + ":" + std::to_string(port_) + ": " + c->errstr;
        redisFree(c);
        throw BoardStoreError(error);
    }
    redisSetTimeout(c, timeout);
    return c;
}

void RedisBoardStore::Give(redisContext* context) {
    std::lock_guard lock(mutex_);
    idle_.push_back(context);
}

void RedisBoardStore::AddPlayer(const std::string& playerId, const std::string& tokenHash, const std::string& name) {
    Lease lease(*this);
    lease.AppendCommand({"HSET", NamesKey, playerId, name});
    lease.AppendCommand({"SET", TokenKey(tokenHash), playerId});
    lease.Next();
    lease.Next();
    // Reached only after both writes were acknowledged, since Next throws on an error reply.
    Remember(playerId, name);
}

void RedisBoardStore::Remember(const std::string& playerId, const std::string& name) {
    std::lock_guard lock(namesMutex_);
    // Forgets everything when full instead of tracking which names are oldest; Range then asks
    // Redis for them again.
    if (names_.size() >= MaxKnownNames) names_.clear();
    names_[playerId] = {name, std::chrono::steady_clock::now()};
}

bool RedisBoardStore::Recall(const std::string& playerId, std::string& name) {
    std::lock_guard lock(namesMutex_);
    auto it = names_.find(playerId);
    // A steady clock keeps the age right when the system time is changed.
    if (it == names_.end() || std::chrono::steady_clock::now() - it->second.read > NameFresh) return false;
    name = it->second.name;
    return true;
}

std::optional<std::string> RedisBoardStore::PlayerByToken(const std::string& tokenHash) {
    Lease lease(*this);
    Reply r = lease.Command({"GET", TokenKey(tokenHash)});
    if (r->type != REDIS_REPLY_STRING) return std::nullopt;
    return std::string(r->str, r->len);
}

std::optional<std::string> RedisBoardStore::Name(const std::string& playerId) {
    Lease lease(*this);
    Reply r = lease.Command({"HGET", NamesKey, playerId});
    if (r->type != REDIS_REPLY_STRING) return std::nullopt;
    std::string name(r->str, r->len);
    // Reads from Redis even when the name is remembered, and so renews the remembered one.
    Remember(playerId, name);
    return name;
}

void RedisBoardStore::SetName(const std::string& playerId, const std::string& name) {
    Lease lease(*this);
    lease.Command({"HSET", NamesKey, playerId, name});
    Remember(playerId, name);
}

BoardStore::Best RedisBoardStore::SubmitBest(const std::string& boardKey, const std::string& playerId, std::int64_t score) {
    const std::string key = BoardKey(boardKey);
    const std::string value = std::to_string(score);
    Lease lease(*this);
    // The names live under another key (another node in a cluster), so the script cannot read
    // them; the look-up rides in the same trip instead.
    lease.AppendCommand({"EVALSHA", SubmitScriptDigest(), "1", key, value, playerId});
    lease.AppendCommand({"HGET", NamesKey, playerId});
    // Taken without throwing on an error, so that the name's reply is read too before the error is
    // handled.
    Reply result = lease.NextOrError();
    Reply name = lease.Next();
    // Redis does not have the script cached, for example after a restart. EVAL sends the full
    // text, runs it and caches it for later calls.
    if (result->type == REDIS_REPLY_ERROR && std::string_view(result->str, result->len).rfind("NOSCRIPT", 0) == 0)
        result = lease.Command({"EVAL", SubmitScript, "1", key, value, playerId});
    else if (result->type == REDIS_REPLY_ERROR)
        throw BoardStoreError("redis: " + std::string(result->str, result->len));
    if (result->type != REDIS_REPLY_ARRAY || result->elements != 3) throw BoardStoreError("redis: the submission was not applied");
    Best best{ToInt(result->element[0]), ToInt(result->element[1]), Text(name.get()), ToInt(result->element[2]) > 0};
    if (name->type == REDIS_REPLY_STRING) Remember(playerId, best.name);
    return best;
}

StoredPage RedisBoardStore::Range(const std::string& boardKey, std::int64_t offset, std::int64_t limit) {
    StoredPage page;
    // With offset 0 and limit 0 the end index would be -1, which Redis takes as the last entry and
    // so returns the whole board. The total stays 0 here.
    if (limit <= 0) return page;
    const std::string key = BoardKey(boardKey);
    Lease lease(*this);
    lease.AppendCommand({"ZCARD", key});
    // Both ends are inclusive: offset 100 and limit 50 ask for 100 to 149.
    lease.AppendCommand({"ZREVRANGE", key, std::to_string(offset), std::to_string(offset + limit - 1), "WITHSCORES"});
    page.total = ToInt(lease.Next().get());
    Reply r = lease.Next();
    if (r->type != REDIS_REPLY_ARRAY) throw BoardStoreError("redis: unexpected reply to ZREVRANGE");
    std::vector<std::string> ask{"HMGET", NamesKey};
    // Positions in the page rather than pointers, since the vector may move its elements as it
    // grows. unknown[i] belongs to the i-th id asked for, and so to the i-th reply.
    std::vector<std::size_t> unknown;
    // The reply alternates player id and score, hence steps of two.
    for (std::size_t i = 0; i + 1 < r->elements; i += 2) {
        StoredScore& s = page.scores.emplace_back(StoredScore{Text(r->element[i]), {}, ToInt(r->element[i + 1])});
        if (Recall(s.playerId, s.name)) continue;
        unknown.push_back(page.scores.size() - 1);
        ask.push_back(s.playerId);
    }
    if (unknown.empty()) return page;
    Reply found = lease.Command(ask);
    if (found->type != REDIS_REPLY_ARRAY || found->elements != unknown.size()) throw BoardStoreError("redis: unexpected reply to HMGET");
    for (std::size_t i = 0; i < unknown.size(); ++i) {
        StoredScore& s = page.scores[unknown[i]];
        s.name = Text(found->element[i]);
        // A missing name stays empty and is not remembered, so the next call asks again.
        if (found->element[i]->type == REDIS_REPLY_STRING) Remember(s.playerId, s.name);
    }
    return page;
}

}  // namespace hf
