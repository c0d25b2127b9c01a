#include "engine/board/SqliteBoardStore.h"

#include <sqlite3.h>

namespace hf {

// A prepared statement with its values bound as parameters, never spliced into the text.
class SqliteBoardStore::Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int i, const std::string& text) {
        if (sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) Fail();
        return *this;
    }
    Statement& Bind(int i, std::int64_t value) {
        if (sqlite3_bind_int64(stmt_, i, value) != SQLITE_OK) Fail();
        return *this;
    }
    // True while a row is there.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail();
        return false;
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) const {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    [[noreturn]] void Fail() { throw BoardStoreError(std::string("sqlite: ") + sqlite3_errmsg(db_)); }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

SqliteBoardStore::SqliteBoardStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw BoardStoreError("sqlite at " + path + ": " + error);
    }
    sqlite3_busy_timeout(db_, 2000);
    try {
        // WAL with NORMAL: a commit survives the process being killed (only a power loss may take
        // the last ones).
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        Exec("CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, token_hash TEXT UNIQUE NOT NULL, name TEXT NOT NULL)");
        Exec("CREATE TABLE IF NOT EXISTS scores (board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL, "
             "PRIMARY KEY (board, player))");
        Exec("CREATE INDEX IF NOT EXISTS scores_rank ON scores (board, score DESC, player DESC)");
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

SqliteBoardStore::~SqliteBoardStore() { sqlite3_close(db_); }

void SqliteBoardStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "unknown error";
        sqlite3_free(error);
        throw BoardStoreError("sqlite: " + text);
    }
}

void SqliteBoardStore::AddPlayer(const std::string& playerId, const std::string& tokenHash, const std::string& name) {
    std::lock_guard lock(mutex_);
    Statement(db_, "INSERT INTO players (id, token_hash, name) VALUES (?, ?, ?)").Bind(1, playerId).Bind(2, tokenHash).Bind(3, name).Step();
}

std::optional<std::string> SqliteBoardStore::PlayerByToken(const std::string& tokenHash) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT id FROM players WHERE token_hash = ?");
    s.Bind(1, tokenHash);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

std::vector<std::string> SqliteBoardStore::Names(const std::vector<std::string>& playerIds) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& id : playerIds) {
        Statement one(db_, "SELECT name FROM players WHERE id = ?");
        one.Bind(1, id);
        out.push_back(one.Step() ? one.Text(0) : std::string());
    }
    return out;
}

void SqliteBoardStore::SetName(const std::string& playerId, const std::string& name) {
    std::lock_guard lock(mutex_);
    Statement(db_, "UPDATE players SET name = ? WHERE id = ?").Bind(1, name).Bind(2, playerId).Step();
}

BoardStore::Best SqliteBoardStore::SubmitBest(const std::string& boardKey, const std::string& playerId, std::int64_t score) {
    std::lock_guard lock(mutex_);
    Statement(db_, "INSERT INTO scores (board, player, score) VALUES (?, ?, ?) "
                   "ON CONFLICT (board, player) DO UPDATE SET score = max(score, excluded.score)")
        .Bind(1, boardKey).Bind(2, playerId).Bind(3, score).Step();
    Statement kept(db_, "SELECT score FROM scores WHERE board = ? AND player = ?");
    kept.Bind(1, boardKey).Bind(2, playerId);
    kept.Step();
    const std::int64_t best = kept.Int(0);
    Statement rank(db_, "SELECT count(*) FROM scores WHERE board = ? AND (score > ? OR (score = ? AND player > ?))");
    rank.Bind(1, boardKey).Bind(2, best).Bind(3, best).Bind(4, playerId);
    rank.Step();
    return {best, rank.Int(0)};
}

std::vector<StoredScore> SqliteBoardStore::Range(const std::string& boardKey, std::int64_t offset, std::int64_t limit) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT player, score FROM scores WHERE board = ? ORDER BY score DESC, player DESC LIMIT ? OFFSET ?");
    s.Bind(1, boardKey).Bind(2, limit).Bind(3, offset);
    std::vector<StoredScore> out;
    while (s.Step()) out.push_back({s.Text(0), s.Int(1)});
    return out;
}

std::int64_t SqliteBoardStore::Count(const std::string& boardKey) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT count(*) FROM scores WHERE board = ?");
    s.Bind(1, boardKey);
    s.Step();
    return s.Int(0);
}

}  // namespace hf
