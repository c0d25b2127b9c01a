#pragma once
// The board service over HTTP (HTTPS when given a certificate and key), JSON in and out.
// Requests run on the server's own threads; every refusal is a JSON {"error", "status"} body.
//
//   GET  /v1/health                                      {"ok": true}
//   POST /v1/players                                     201 {"playerId", "token", "name"}
//   GET  /v1/players/ID                                  {"playerId", "name"} (the player's own token)
//   PUT  /v1/players/ID/name          {"name": TEXT}     {"name"}
//   POST /v1/players/ID/scores/BOARD  {"score": N}       {"playerId", "name", "rank", "score"}
//   GET  /v1/boards/BOARD/scores?offset=O&limit=L        {"versionId", "total", "entries": [...]}
//   GET  /v1/boards/BOARD/versions/VERSION/scores?offset=O&limit=L
// Writes carry "Authorization: Bearer TOKEN", the player's own token.
#include "engine/board/BoardService.h"

#include <memory>
#include <string>
#include <thread>

namespace hf {

struct BoardServerSettings {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port (see port())
    std::string certificateFile, keyFile;  // both set: HTTPS
    std::size_t maxBodyBytes = 4096;
    // Connections served at once: each keep-alive connection holds a thread while it is open, and
    // a client that reconnects holds two for a moment; connections beyond wait for a free thread.
    std::size_t threads = 128;
};

class BoardHttpServer {
public:
    BoardHttpServer(std::shared_ptr<BoardService> service, BoardServerSettings settings);
    ~BoardHttpServer();
    BoardHttpServer(const BoardHttpServer&) = delete;
    BoardHttpServer& operator=(const BoardHttpServer&) = delete;

    // Binds the address; false with `error` set when it cannot (or the certificate is unusable).
    bool Bind(std::string& error);
    int port() const { return port_; }
    // Serves until Stop; Start does it on a thread of its own.
    void Serve();
    void Start();
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    BoardServerSettings settings_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace hf
