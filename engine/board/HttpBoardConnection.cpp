/*
 * Talks to the board's HTTP API over one kept-alive connection. Each call takes the mutex, builds
 * a path with its variable text escaped by Segment, sends the request and, except for Probe, lets
 * Read turn the answer into a value or a failure. Calls that act for a player add the session's
 * token through Auth. Callers on several threads therefore wait for each other, up to the timeouts
 * of the request in progress.
 */
#include "engine/board/BoardConnection.h"

#include "engine/board/BoardJson.h"

#include <httplib.h>

namespace hf {
namespace {
// Path segments are ours or the server's ids; anything outside this set is escaped.
std::string Segment(const std::string& text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: std::isalnum is undefined for negative values, and the shift
    // below must give an index from 0 to 15.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_') out.push_back(static_cast<char>(c));
        else {
            // Writes one byte as two hex digits: '/' is 0x2F and becomes "%2F", so it cannot split
            // the path.
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 15]);
        }
    }
    return out;
}

// A failure carries status 0 when no answer came, the server's own status when it is not okStatus,
// and 502 when the body cannot be read as a T.
template <typename T>
BoardResult<T> Read(const httplib::Result& res, int okStatus) {
    if (!res) return BoardResult<T>::Fail(0, "the board cannot be reached (" + httplib::to_string(res.error()) + ")");
    // With exceptions turned off, bad JSON gives a discarded value that is not an object. A
    // refusal with a non-JSON body thus keeps the general message.
    const auto body = nlohmann::json::parse(res->body, nullptr, false);
    if (res->status != okStatus) {
        std::string message = "the board refused the request";
        if (body.is_object() && body.contains("error") && body["error"].is_string()) message = body["error"].get<std::string>();
        return BoardResult<T>::Fail(res->status, message);
    }
    T value{};
    bool ok = false;
    // A plain string result is the "name" member of the answer, as Rename needs; other types go
    // through FromJson.
    if constexpr (std::is_same_v<T, std::string>) {
        ok = body.is_object() && body.contains("name") && body["name"].is_string();
        if (ok) value = body["name"].get<std::string>();
    } else {
        ok = FromJson(body, value);
    }
    if (!ok) return BoardResult<T>::Fail(502, "the board's answer is not of the expected form");
    return value;
}

httplib::Headers Auth(const BoardSession& s) { return {{"Authorization", "Bearer " + s.token}}; }
}  // namespace

struct HttpBoardConnection::Impl {
    httplib::Client client;
    Impl(const std::string& address, BoardHttpTimeouts t) : client(address) {
        client.set_connection_timeout(t.connectSeconds);
        client.set_read_timeout(t.readSeconds);
        // Writing shares the read limit.
        client.set_write_timeout(t.readSeconds);
        // Sends small requests at once instead of holding them back to be merged.
        client.set_tcp_nodelay(true);
        client.set_keep_alive(true);
    }
    std::mutex mutex;  // one request at a time on the one connection
};

HttpBoardConnection::HttpBoardConnection(std::string address, BoardHttpTimeouts timeouts)
    : impl_(std::make_unique<Impl>(address, timeouts)) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
HttpBoardConnection::~HttpBoardConnection() = default;

BoardResult<BoardSession> HttpBoardConnection::SignIn() {
    std::lock_guard lock(impl_->mutex);
    // Sent without a token, since the answer is what brings one; 201 is expected because a player
    // is created.
    return Read<BoardSession>(impl_->client.Post("/v1/players", "{}", "application/json"), 201);
}

BoardResult<BoardSession> HttpBoardConnection::Resume(const BoardSession& s) {
    std::lock_guard lock(impl_->mutex);
    auto res = impl_->client.Get(("/v1/players/" + Segment(s.playerId)).c_str(), Auth(s));
    auto player = Read<BoardPlayer>(res, 200);
    if (!player.ok()) return BoardResult<BoardSession>::From(player);
    // The answer holds no token, so the caller's is carried over below; that is right only if the
    // answer is about the same player.
    if (player.value().playerId != s.playerId) return BoardResult<BoardSession>::Fail(502, "the board answered for another player");
    return BoardSession{s.playerId, s.token, player.value().name};
}

BoardResult<std::string> HttpBoardConnection::Rename(const BoardSession& s, const std::string& name) {
    std::lock_guard lock(impl_->mutex);
    // Invalid UTF-8 in the name would make dump throw; the replace handler puts U+FFFD in its
    // place.
    const std::string body = nlohmann::json{{"name", name}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return Read<std::string>(impl_->client.Put(("/v1/players/" + Segment(s.playerId) + "/name").c_str(), Auth(s), body, "application/json"), 200);
}

BoardResult<BoardEntry> HttpBoardConnection::Submit(const BoardSession& s, const std::string& board, std::int64_t score) {
    std::lock_guard lock(impl_->mutex);
    const std::string path = "/v1/players/" + Segment(s.playerId) + "/scores/" + Segment(board);
    return Read<BoardEntry>(impl_->client.Post(path.c_str(), Auth(s), nlohmann::json{{"score", score}}.dump(), "application/json"), 200);
}

BoardResult<BoardPage> HttpBoardConnection::Page(const std::string& board, std::int64_t offset, std::int64_t limit) {
    std::lock_guard lock(impl_->mutex);
    const std::string path = "/v1/boards/" + Segment(board) + "/scores?offset=" + std::to_string(offset) + "&limit=" + std::to_string(limit);
    return Read<BoardPage>(impl_->client.Get(path.c_str()), 200);
}

BoardResult<BoardPage> HttpBoardConnection::VersionPage(const std::string& board, const std::string& version, std::int64_t offset,
                                                        std::int64_t limit) {
    std::lock_guard lock(impl_->mutex);
    const std::string path = "/v1/boards/" + Segment(board) + "/versions/" + Segment(version) + "/scores?offset=" +
                             std::to_string(offset) + "&limit=" + std::to_string(limit);
    return Read<BoardPage>(impl_->client.Get(path.c_str()), 200);
}

bool HttpBoardConnection::Probe() {
    std::lock_guard lock(impl_->mutex);
    auto res = impl_->client.Get("/v1/health");
    // The result is tested first because it holds no response when the request failed.
    return res && res->status == 200;
}

}  // namespace hf
