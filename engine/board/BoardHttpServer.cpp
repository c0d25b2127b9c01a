/*
 * Serves the board over HTTP or HTTPS: JSON routes under /v1 for players, scores and pages, and
 * HTML pages with their style and script for browsers. Bind creates the server, registers the
 * routes and takes the port; Serve then blocks in the accept loop, while Start runs that loop on a
 * thread of its own and Stop ends it. Handlers check the shape of a request, pass it to the shared
 * BoardService and turn its result into a response. Refusals on the JSON routes go through
 * SendError, so they share one body format.
 */
#include "engine/board/BoardHttpServer.h"

#include "engine/board/BoardJson.h"
#include "engine/board/BoardNames.h"
#include "engine/board/BoardWebPages.h"

#include <httplib.h>

#include <charconv>
#include <chrono>

namespace hf {
namespace {
void SendError(httplib::Response& res, int status, const std::string& message) {
    res.status = status;
    res.set_content(nlohmann::json{{"error", message}, {"status", status}}.dump(), "application/json");
}

// Maps a service result to a response, passing a failure's status and message on unchanged. A bare
// string, as Rename returns, is wrapped as {"name": ...}; pages and entries are written by
// JsonText and other types by ToJson. The choice is made at compile time, so each type needs only
// the writer its own branch uses.
template <typename T>
void Send(httplib::Response& res, const BoardResult<T>& result, int okStatus = 200) {
    if (!result.ok()) {
        SendError(res, result.status(), result.error());
        return;
    }
    res.status = okStatus;
    if constexpr (std::is_same_v<T, std::string>) res.set_content(nlohmann::json{{"name", result.value()}}.dump(), "application/json");
    else if constexpr (std::is_same_v<T, BoardPage> || std::is_same_v<T, BoardEntry>) res.set_content(JsonText(result.value()), "application/json");
    else res.set_content(ToJson(result.value()).dump(), "application/json");
}

std::string BearerToken(const httplib::Request& req) {
    const std::string header = req.get_header_value("Authorization");
    constexpr std::string_view prefix = "Bearer ";
    // Matches only at the start of the header: "Bearer abc" gives "abc", while an absent header or
    // "Basic abc" gives an empty token, which is left to the service to judge.
    if (header.rfind(prefix, 0) != 0) return {};
    return header.substr(prefix.size());
}

// A JSON object body, or false with the refusal sent.
bool ObjectBody(const httplib::Request& req, httplib::Response& res, nlohmann::json& body) {
    // With exceptions turned off, broken JSON comes back as a discarded value, so the client gets
    // a 400 here and not the exception handler's 500.
    body = nlohmann::json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        SendError(res, 400, "the body must be a JSON object");
        return false;
    }
    return true;
}

// A decimal query parameter within [lo, max], `fallback` when absent.
bool QueryNumber(const httplib::Request& req, const char* name, std::int64_t fallback, std::int64_t lo, std::int64_t max,
                 std::int64_t& out, std::string& why) {
    if (!req.has_param(name)) {
        out = fallback;
        return true;
    }
    const std::string text = req.get_param_value(name);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses trailing text: "12abc" parses as 12 but stops at the "a". A number too
    // big for 64 bits is caught by ec, and a readable one outside the range by the last two tests.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || out < lo || out > max) {
        why = std::string("the ") + name + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(max);
        return false;
    }
    return true;
}

bool PageQuery(const httplib::Request& req, httplib::Response& res, std::int64_t& offset, std::int64_t& limit) {
    std::string why;
    // The offset is checked first and a failure skips the limit, so `why` names the first bad
    // parameter. Without parameters the query asks for the first 10 entries.
    if (!QueryNumber(req, "offset", 0, 0, MaxBoardOffset, offset, why) || !QueryNumber(req, "limit", 10, 1, MaxBoardPageLimit, limit, why)) {
        SendError(res, 400, why);
        return false;
    }
    return true;
}
}  // namespace

struct BoardHttpServer::Impl {
    std::shared_ptr<BoardService> service;
    std::unique_ptr<httplib::Server> server;
};

BoardHttpServer::BoardHttpServer(std::shared_ptr<BoardService> service, BoardServerSettings settings)
    : impl_(std::make_unique<Impl>()), settings_(std::move(settings)) {
    impl_->service = std::move(service);
}

BoardHttpServer::~BoardHttpServer() { Stop(); }

bool BoardHttpServer::Bind(std::string& error) {
    // Either file alone counts as asking for HTTPS, so a half-filled setting is an error and does
    // not fall back to plain HTTP.
    const bool tls = !settings_.certificateFile.empty() || !settings_.keyFile.empty();
    if (tls) {
        if (settings_.certificateFile.empty() || settings_.keyFile.empty()) {
            error = "HTTPS needs both a certificate and a key";
            return false;
        }
        impl_->server = std::make_unique<httplib::SSLServer>(settings_.certificateFile.c_str(), settings_.keyFile.c_str());
        if (!impl_->server->is_valid()) {
            error = "the certificate or key cannot be used";
            return false;
        }
    } else {
        impl_->server = std::make_unique<httplib::Server>();
    }
    auto& server = *impl_->server;
    // The handlers capture this shared pointer by value, so each route keeps the service alive for
    // as long as the server holds it.
    auto service = impl_->service;
    server.set_tcp_nodelay(true);
    const std::size_t threads = settings_.threads;
    // httplib takes ownership of the pool returned here and deletes it when the accept loop ends.
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server.set_keep_alive_max_count(1000);
    server.set_payload_max_length(settings_.maxBodyBytes);
    server.set_read_timeout(5);
    server.set_write_timeout(5);
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // httplib also calls this for errors that a handler has already answered; those keep the
        // message they were given. Only bodiless ones, such as an unmatched path, are filled in
        // below.
        if (!res.body.empty()) return;
        const int status = res.status;
        SendError(res, status, status == 413 ? "the request body is too large" : status == 404 ? "no such resource" : "the request was refused");
    });
    server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        // The exception's own text goes unused, so the client learns only that the request failed.
        SendError(res, 500, "the request could not be handled");
    });

    server.Get("/v1/health", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"ok":true})", "application/json");
    });
    server.Post("/v1/players", [service](const httplib::Request&, httplib::Response& res) { Send(res, service->SignIn(), 201); });
    // The id must match the pattern as a whole, so one with capitals or more than 64 digits
    // reaches no handler and ends as a 404.
    server.Get(R"(/v1/players/([0-9a-f]{1,64}))", [service](const httplib::Request& req, httplib::Response& res) {
        auto session = service->Resume(req.matches[1], BearerToken(req));
        if (!session.ok()) return SendError(res, session.status(), session.error());
        // Rebuilt from the id and name alone, so the session's token is not echoed back.
        res.set_content(ToJson(BoardPlayer{session.value().playerId, session.value().name}).dump(), "application/json");
    });
    server.Put(R"(/v1/players/([0-9a-f]{1,64})/name)", [service](const httplib::Request& req, httplib::Response& res) {
        nlohmann::json body;
        if (!ObjectBody(req, res, body)) return;
        auto name = body.find("name");
        if (name == body.end() || !name->is_string()) return SendError(res, 400, "\"name\" must be a text");
        Send(res, service->Rename(req.matches[1], BearerToken(req), name->get<std::string>()));
    });
    server.Post(R"(/v1/players/([0-9a-f]{1,64})/scores/([A-Za-z_]{1,64}))", [service](const httplib::Request& req, httplib::Response& res) {
        nlohmann::json body;
        if (!ObjectBody(req, res, body)) return;
        auto score = body.find("score");
        const std::int64_t max = service->settings().maxScore;
        const std::string range = "\"score\" must be a whole number from 0 to " + std::to_string(max);
        // Fractions are refused even when whole in value, such as 5.0. So is an integer beyond 64
        // bits, which the parser stores as a floating-point number.
        if (score == body.end() || !score->is_number_integer()) return SendError(res, 400, range);
        // The parser stores non-negative integers as unsigned, so they are compared as such:
        // 18446744073709551615 read as signed would turn into -1 and miss the upper limit. The
        // signed case is left for negatives, so -1 fails on the second test.
        if (score->is_number_unsigned() ? score->get<std::uint64_t>() > static_cast<std::uint64_t>(max) : score->get<std::int64_t>() < 0)
            return SendError(res, 400, range);
        Send(res, service->Submit(req.matches[1], BearerToken(req), req.matches[2].str(), score->get<std::int64_t>()));
    });
    server.Get(R"(/v1/boards/([A-Za-z_]{1,64})/scores)", [service](const httplib::Request& req, httplib::Response& res) {
        std::int64_t offset = 0, limit = 0;
        if (!PageQuery(req, res, offset, limit)) return;
        Send(res, service->Page(req.matches[1].str(), offset, limit));
    });
    server.Get(R"(/v1/boards/([A-Za-z_]{1,64})/versions/([a-z0-9-]{1,16})/scores)", [service](const httplib::Request& req, httplib::Response& res) {
        std::int64_t offset = 0, limit = 0;
        if (!PageQuery(req, res, offset, limit)) return;
        Send(res, service->VersionPage(req.matches[1].str(), req.matches[2].str(), offset, limit));
    });

    // The public page: a proxy may keep it a few seconds, so a busy board is not rendered per visitor.
    auto page = [service](const httplib::Request& req, httplib::Response& res, const std::string& board) {
        const std::string query = req.get_param_value("q");
        // size() counts bytes and a UTF-8 character takes up to four, so a text of
        // MaxBoardNameLength characters passes in any script.
        if (query.size() > 4 * MaxBoardNameLength) return SendError(res, 400, "the name looked for is too long");
        const WebPage web = BoardWebPages::Board(*service, board, req.get_param_value("version"), query);
        res.status = web.status;
        res.set_header("Content-Security-Policy", BoardWebPages::Policy);
        res.set_header("X-Content-Type-Options", "nosniff");
        res.set_header("Cache-Control", "public, max-age=15");
        res.set_content(web.body, "text/html; charset=utf-8");
    };
    server.Get("/", [page](const httplib::Request& req, httplib::Response& res) { page(req, res, "Global_Leaderboard"); });
    server.Get(R"(/boards/([A-Za-z_]{1,64}))", [page](const httplib::Request& req, httplib::Response& res) { page(req, res, req.matches[1]); });
    auto asset = [](const std::string& body, const char* type) {
        // The body is copied into the handler, as the reference passed to `asset` need not outlive
        // this call; `type` may stay a pointer because the callers pass string literals.
        return [body, type](const httplib::Request&, httplib::Response& res) {
            res.set_header("Cache-Control", "public, max-age=3600");
            res.set_header("X-Content-Type-Options", "nosniff");
            res.set_content(body, type);
        };
    };
    server.Get("/board.css", asset(BoardWebPages::Style(), "text/css; charset=utf-8"));
    server.Get("/board.js", asset(BoardWebPages::Script(), "text/javascript; charset=utf-8"));

    // Port 0 lets the system choose a free port, and port_ then holds the one it chose. Both ways
    // of binding give -1 on failure, which the test below catches.
    port_ = settings_.port == 0 ? server.bind_to_any_port(settings_.host) : (server.bind_to_port(settings_.host, settings_.port) ? settings_.port : -1);
    if (port_ <= 0) {
        error = "cannot listen on " + settings_.host + ":" + std::to_string(settings_.port);
        return false;
    }
    return true;
}

void BoardHttpServer::Serve() {
    // Blocks until Stop is called from another thread; without a server made by Bind it returns at
    // once.
    if (impl_->server) impl_->server->listen_after_bind();
}

void BoardHttpServer::Start() {
    // Needs a successful Bind first, since the wait below uses the server directly.
    thread_ = std::thread([this] { Serve(); });
    // A stop before the loop runs would be missed, leaving the thread to serve forever.
    while (!impl_->server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void BoardHttpServer::Stop() {
    if (impl_->server) impl_->server->stop();
    // Stopping the server makes Serve return, which lets the join finish. After the join the
    // thread is no longer joinable, so the destructor may call Stop again after an explicit one.
    if (thread_.joinable()) thread_.join();
}

}  // namespace hf
