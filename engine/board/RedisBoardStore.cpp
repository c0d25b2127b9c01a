#include "engine/board/RedisBoardStore.h"

#include <hiredis/hiredis.h>

#include <charconv>
#include <cmath>

namespace hf {
namespace {
using Reply = std::unique_ptr<redisReply, decltype(&freeReplyObject)>;

std::string BoardKey(const std::string& boardKey) { return "hfb:board:{" + boardKey + "}"; }
std::string TokenKey(const std::string& tokenHash) { return "hfb:token:" + tokenHash; }
constexpr const char* NamesKey = "hfb:names";

std::int64_t ToInt(const redisReply* r) {
    if (r->type == REDIS_REPLY_INTEGER) return r->integer;
    if (r->type == REDIS_REPLY_STRING) {
        // Scores come back as text ("12", or "1.2e+3" for large ones).
        const double d = std::strtod(std::string(r->str, r->len).c_str(), nullptr);
        return static_cast<std::int64_t>(std::llround(d));
    }
    throw BoardStoreError("redis: unexpected reply type");
}
}  // namespace

// A pooled connection for one call; a connection that failed is closed instead of returned.
class RedisBoardStore::Lease {
public:
    explicit Lease(RedisBoardStore& store) : store_(store), context_(store.Take()) {}
    ~Lease() {
        if (context_ && context_->err == 0) store_.Give(context_);
        else if (context_) redisFree(context_);
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Reply Command(const std::vector<std::string>& args) {
        AppendCommand(args);
        return Next();
    }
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
        void* raw = nullptr;
        if (redisGetReply(context_, &raw) != REDIS_OK || !raw)
            throw BoardStoreError(std::string("redis: ") + (context_->err ? context_->errstr : "no reply"));
        Reply reply(static_cast<redisReply*>(raw), &freeReplyObject);
        if (reply->type == REDIS_REPLY_ERROR) throw BoardStoreError("redis: " + std::string(reply->str, reply->len));
        return reply;
    }

private:
    RedisBoardStore& store_;
    redisContext* context_;
};

RedisBoardStore::RedisBoardStore(std::string host, int port) : host_(std::move(host)), port_(port) {
    Give(Take());
}

RedisBoardStore::~RedisBoardStore() {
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
    if (ec != std::errc() || end != portText.data() + portText.size() || value < 1 || value > 65535) return false;
    host = rest.substr(0, colon);
    port = value;
    return true;
}

redisContext* RedisBoardStore::Take() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            auto* c = idle_.back();
            idle_.pop_back();
            return c;
        }
    }
    const timeval timeout{2, 0};
    redisContext* c = redisConnectWithTimeout(host_.c_str(), port_, timeout);
    if (!c) throw BoardStoreError("redis: out of memory");
    if (c->err) {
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
}

std::optional<std::string> RedisBoardStore::PlayerByToken(const std::string& tokenHash) {
    Lease lease(*this);
    Reply r = lease.Command({"GET", TokenKey(tokenHash)});
    if (r->type != REDIS_REPLY_STRING) return std::nullopt;
    return std::string(r->str, r->len);
}

std::vector<std::string> RedisBoardStore::Names(const std::vector<std::string>& playerIds) {
    std::vector<std::string> out;
    if (playerIds.empty()) return out;
    std::vector<std::string> args{"HMGET", NamesKey};
    args.insert(args.end(), playerIds.begin(), playerIds.end());
    Lease lease(*this);
    Reply r = lease.Command(args);
    if (r->type != REDIS_REPLY_ARRAY) throw BoardStoreError("redis: unexpected reply to HMGET");
    for (std::size_t i = 0; i < r->elements; ++i) {
        const redisReply* e = r->element[i];
        out.push_back(e->type == REDIS_REPLY_STRING ? std::string(e->str, e->len) : std::string());
    }
    return out;
}

void RedisBoardStore::SetName(const std::string& playerId, const std::string& name) {
    Lease lease(*this);
    lease.Command({"HSET", NamesKey, playerId, name});
}

BoardStore::Best RedisBoardStore::SubmitBest(const std::string& boardKey, const std::string& playerId, std::int64_t score) {
    const std::string key = BoardKey(boardKey);
    Lease lease(*this);
    lease.AppendCommand({"MULTI"});
    lease.AppendCommand({"ZADD", key, "GT", std::to_string(score), playerId});
    lease.AppendCommand({"ZSCORE", key, playerId});
    lease.AppendCommand({"ZREVRANK", key, playerId});
    lease.AppendCommand({"EXEC"});
    for (int i = 0; i < 4; ++i) lease.Next();
    Reply exec = lease.Next();
    if (exec->type != REDIS_REPLY_ARRAY || exec->elements != 3) throw BoardStoreError("redis: the submission was not applied");
    return {ToInt(exec->element[1]), ToInt(exec->element[2])};
}

std::vector<StoredScore> RedisBoardStore::Range(const std::string& boardKey, std::int64_t offset, std::int64_t limit) {
    std::vector<StoredScore> out;
    if (limit <= 0) return out;
    Lease lease(*this);
    Reply r = lease.Command({"ZREVRANGE", BoardKey(boardKey), std::to_string(offset), std::to_string(offset + limit - 1), "WITHSCORES"});
    if (r->type != REDIS_REPLY_ARRAY) throw BoardStoreError("redis: unexpected reply to ZREVRANGE");
    for (std::size_t i = 0; i + 1 < r->elements; i += 2)
        out.push_back({std::string(r->element[i]->str, r->element[i]->len), ToInt(r->element[i + 1])});
    return out;
}

std::int64_t RedisBoardStore::Count(const std::string& boardKey) {
    Lease lease(*this);
    return ToInt(lease.Command({"ZCARD", BoardKey(boardKey)}).get());
}

}  // namespace hf
