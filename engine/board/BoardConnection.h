#pragma once
// How the game's client reaches the boards: in-process (the embedded board) or over HTTP.
// Calls block; BoardClient runs them off the frame loop.
#include "engine/board/BoardService.h"
#include "engine/board/BoardTypes.h"

#include <memory>
#include <mutex>
#include <string>

namespace hf {

class BoardConnection {
public:
    virtual ~BoardConnection() = default;
    virtual BoardResult<BoardSession> SignIn() = 0;
    // A session kept from an earlier run, with the player's current name; 401, 403 or 404 when
    // the board no longer knows it.
    virtual BoardResult<BoardSession> Resume(const BoardSession& session) = 0;
    virtual BoardResult<std::string> Rename(const BoardSession& session, const std::string& name) = 0;
    virtual BoardResult<BoardEntry> Submit(const BoardSession& session, const std::string& board, std::int64_t score) = 0;
    virtual BoardResult<BoardPage> Page(const std::string& board, std::int64_t offset, std::int64_t limit) = 0;
    virtual BoardResult<BoardPage> VersionPage(const std::string& board, const std::string& version, std::int64_t offset,
                                               std::int64_t limit) = 0;
    // Whether the board answers at all.
    virtual bool Probe() = 0;
    // Calls are quick and never wait on a network: BoardClient may run them on the frame loop.
    virtual bool IsLocal() const = 0;
};

// The board in the game's own process. The game is its only caller and owns its file, so a
// session needs no token: sign-in hands out none and writes act for the session's player.
class EmbeddedBoardConnection final : public BoardConnection {
public:
    explicit EmbeddedBoardConnection(std::shared_ptr<BoardService> service) : service_(std::move(service)) {}
    BoardResult<BoardSession> SignIn() override {
        auto session = service_->SignIn();
        if (session.ok()) session.value().token.clear();
        return session;
    }
    BoardResult<BoardSession> Resume(const BoardSession& s) override { return service_->ResumeAsOwner(s.playerId); }
    BoardResult<std::string> Rename(const BoardSession& s, const std::string& name) override {
        return service_->RenameAsOwner(s.playerId, name);
    }
    BoardResult<BoardEntry> Submit(const BoardSession& s, const std::string& board, std::int64_t score) override {
        return service_->SubmitAsOwner(s.playerId, board, score);
    }
    BoardResult<BoardPage> Page(const std::string& board, std::int64_t offset, std::int64_t limit) override {
        return service_->Page(board, offset, limit);
    }
    BoardResult<BoardPage> VersionPage(const std::string& board, const std::string& version, std::int64_t offset,
                                       std::int64_t limit) override {
        return service_->VersionPage(board, version, offset, limit);
    }
    bool Probe() override { return true; }
    bool IsLocal() const override { return true; }

private:
    std::shared_ptr<BoardService> service_;
};

struct BoardHttpTimeouts {
    int connectSeconds = 2;
    int readSeconds = 3;
};

class HttpBoardConnection final : public BoardConnection {
public:
    // "http://HOST:PORT" or "https://HOST:PORT".
    explicit HttpBoardConnection(std::string address, BoardHttpTimeouts timeouts = {});
    ~HttpBoardConnection() override;

    BoardResult<BoardSession> SignIn() override;
    BoardResult<BoardSession> Resume(const BoardSession& session) override;
    BoardResult<std::string> Rename(const BoardSession& session, const std::string& name) override;
    BoardResult<BoardEntry> Submit(const BoardSession& session, const std::string& board, std::int64_t score) override;
    BoardResult<BoardPage> Page(const std::string& board, std::int64_t offset, std::int64_t limit) override;
    BoardResult<BoardPage> VersionPage(const std::string& board, const std::string& version, std::int64_t offset,
                                       std::int64_t limit) override;
    bool Probe() override;
    bool IsLocal() const override { return false; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hf
