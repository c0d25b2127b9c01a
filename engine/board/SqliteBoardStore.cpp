/*
 * Work that changes data is queued as a job, run by one writer thread inside a transaction shared
 * with other waiting jobs, and answered only when that transaction has ended. Reads run on the
 * calling thread over a second connection, one at a time under readMutex_. The writer must be
 * built before the reader, since it makes the tables the reader's statements are prepared against.
 * After construction the writer's connection belongs to the writer thread alone, so code that
 * needs it has to go through Write().
 */
#include "engine/board/SqliteBoardStore.h"

#include <sqlite3.h>

#include <future>

namespace hf {
namespace {
// Reads the connection's latest error, so it has to run before another call on that connection
// replaces it.
[[noreturn]] void Fail(sqlite3* db) { throw BoardStoreError(std::string("sqlite: ") + sqlite3_errmsg(db)); }

// One open file; closed with it.
class Connection {
public:
    explicit Connection(const std::string& path) {
        // NOMUTEX leaves out SQLite's own lock on the connection, so two threads must not use it
        // at once. The writer thread and readMutex_ see to that.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            // A failed open usually still gives a handle that holds the error text and must be
            // closed. The destructor does not run when the constructor throws, so it is closed
            // here; closing a null handle does nothing.
            const std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw BoardStoreError("sqlite at " + path + ": " + error);
        }
        // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db_, 2000);
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // For fixed text without parameters. SQLite allocates the error message, so it is copied and
    // freed before the throw.
    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string text = error ? error : "unknown error";
            sqlite3_free(error);
            throw BoardStoreError("sqlite: " + text);
        }
    }
    sqlite3* db() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};
}  // namespace

// A statement prepared once, its values bound as parameters, never spliced into the text. Each
// use starts with Use(), which clears what the last one left.
class SqliteBoardStore::Statement {
public:
    // PERSISTENT tells SQLite that the statement will be kept for a long time. It must be
    // finalized before its connection closes, so owners declare the connection first.
    Statement(Connection& c, const char* sql) : db_(c.db()) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) Fail(db_);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Use() {
        // The result is ignored because it only repeats the error of the previous run, which has
        // been reported already.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return *this;
    }
    // Parameters count from 1, while the columns read below count from 0. TRANSIENT makes SQLite
    // copy the text, so the string need not live until Step().
    Statement& Bind(int i, const std::string& text) {
        if (sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) Fail(db_);
        return *this;
    }
    Statement& Bind(int i, std::int64_t value) {
        if (sqlite3_bind_int64(stmt_, i, value) != SQLITE_OK) Fail(db_);
        return *this;
    }
    // True while a row is there.
    bool Step() {
        // After a row the statement stays open and its columns stay readable. A caller that stops
        // there must call Use() again; at the end or on an error the reset happens here.
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        // Resetting after a failed step keeps that step's error on the connection, so Fail() still
        // reports the right one.
        sqlite3_reset(stmt_);
        if (rc != SQLITE_DONE) Fail(db_);
        return false;
    }
    // Runs a statement that gives no rows.
    void Run() {
        while (Step()) {
        }
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    // A NULL gives an empty string, as for a score whose player has no row. The text is fetched
    // before its byte count, so that the count is that of the UTF-8 form.
    std::string Text(int column) const {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

struct SqliteBoardStore::Writer {
    // Declared first, so it is opened before the statements are prepared on it and closed after
    // they are finalized.
    Connection connection;
    Statement begin, commit, rollback, mark, keep, undo, addPlayer, setName, raise, kept, rankAndName;
    // BEGIN IMMEDIATE takes the write lock at the start, so waiting for another writer happens
    // before any job has run and not halfway through the batch.
    explicit Writer(const std::string& path) : connection(Schema(path)),
          begin(connection, "BEGIN IMMEDIATE"),
          commit(connection, "COMMIT"),
          rollback(connection, "ROLLBACK"),
          mark(connection, "SAVEPOINT job"),
          keep(connection, "RELEASE job"),
          undo(connection, "ROLLBACK TO job"),
          addPlayer(connection, "INSERT INTO players (id, token_hash, name) VALUES (?, ?, ?)"),
          setName(connection, "UPDATE players SET name = ? WHERE id = ?"),
          // Writes only a higher score, so a submission that changes nothing commits nothing.
          raise(connection, "INSERT INTO scores (board, player, score) VALUES (?1, ?2, ?3) ON CONFLICT (board, player) "
                            "DO UPDATE SET score = excluded.score WHERE excluded.score > scores.score RETURNING score"),
          kept(connection, "SELECT score FROM scores WHERE board = ? AND player = ?"),
          rankAndName(connection, "SELECT (SELECT count(*) FROM scores WHERE board = ?1 AND (score > ?2 OR (score = ?2 AND player > ?3))), "
                                  "(SELECT name FROM players WHERE id = ?3)") {}

    // Opens the file with its tables made, before any statement is prepared against them.
    static const std::string& Schema(const std::string& path) {
        // A connection of its own, closed on return. The WAL setting is stored in the file, so the
        // connections opened later use it too.
        Connection c(path);
        // WAL with NORMAL: a commit survives the process being killed (only a power loss may take
        // the last ones).
        c.Exec("PRAGMA journal_mode=WAL");
        // A second player with the same id or token hash breaks a constraint, and AddPlayer
        // throws.
        c.Exec("CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, token_hash TEXT UNIQUE NOT NULL, name TEXT NOT NULL)");
        c.Exec("CREATE TABLE IF NOT EXISTS scores (board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL, "
               "PRIMARY KEY (board, player))");
        // The same order as the page query and the rank count, so both can walk this index instead
        // of sorting the board.
        c.Exec("CREATE INDEX IF NOT EXISTS scores_rank ON scores (board, score DESC, player DESC)");
        return path;
    }
};

// Its plain BEGIN takes no snapshot yet; the first SELECT after it does.
struct SqliteBoardStore::Reader {
    Connection connection;
    Statement begin, end, byToken, name, count, range;
    explicit Reader(const std::string& path) : connection(path),
          begin(connection, "BEGIN"),
          end(connection, "COMMIT"),
          byToken(connection, "SELECT id FROM players WHERE token_hash = ?"),
          name(connection, "SELECT name FROM players WHERE id = ?"),
          count(connection, "SELECT count(*) FROM scores WHERE board = ?"),
          range(connection, "SELECT s.player, p.name, s.score FROM scores s LEFT JOIN players p ON p.id = s.player "
                            "WHERE s.board = ? ORDER BY s.score DESC, s.player DESC LIMIT ? OFFSET ?") {}
};

// Lives on the stack of the thread waiting in Write(), and the queue holds only a pointer to it.
// It stays valid until `done` is answered.
struct SqliteBoardStore::Job {
    std::function<void(Writer&)> work;
    std::promise<void> done;
};

SqliteBoardStore::SqliteBoardStore(const std::string& path)
    : writer_(std::make_unique<Writer>(path)), reader_(std::make_unique<Reader>(path)) {
    // Per connection: the writer's commits wait for no disk flush, only the checkpoints do.
    writer_->connection.Exec("PRAGMA synchronous=NORMAL");
    writerThread_ = std::thread([this] { WriteBatches(); });
}

// Jobs already queued are still written before the thread leaves. No call may overlap destruction,
// as a job queued after that would have no one to answer it.
SqliteBoardStore::~SqliteBoardStore() {
    {
        std::lock_guard lock(queueMutex_);
        stopping_ = true;
    }
    queued_.notify_one();
    writerThread_.join();
}

// The caller blocks until its job is answered, which is why the lambdas may capture its locals by
// reference. `work` must not call Write() itself: the writer thread would wait for its own answer.
void SqliteBoardStore::Write(std::function<void(Writer&)> work) {
    Job job{std::move(work), {}};
    auto done = job.done.get_future();
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(&job);
    }
    queued_.notify_one();
    // Rethrows here, on the caller's thread, what the batch stored for this job.
    done.get();
}

void SqliteBoardStore::WriteBatches() {
    std::vector<Job*> batch;
    for (;;) {
        {
            std::unique_lock lock(queueMutex_);
            queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Reached with an empty queue only when stopping, so a stop with jobs left goes
            // through another batch first.
            if (queue_.empty()) return;
            // Takes all that waits. If five jobs arrive while one is being committed, those five
            // share the next commit.
            batch.assign(queue_.begin(), queue_.end());
            queue_.clear();
        }
        Writer& w = *writer_;
        // Each write keeps to its own savepoint, so one that fails takes no other with it; a
        // failed commit fails them all, and nothing of them was acknowledged.
        std::vector<std::exception_ptr> failed(batch.size());
        // The error that ended the transaction as a whole, as opposed to one job's own in
        // `failed`.
        std::exception_ptr lost;
        try {
            w.begin.Use().Run();
            for (std::size_t i = 0; i < batch.size(); ++i) {
                w.mark.Use().Run();
                try {
                    batch[i]->work(w);
                    w.keep.Use().Run();
                } catch (...) {
                    failed[i] = std::current_exception();
                    // Some errors end the whole transaction at once.
                    if (sqlite3_get_autocommit(w.connection.db())) throw;
                    // ROLLBACK TO undoes the job's changes but leaves the savepoint in place; the
                    // RELEASE after it removes it, so the next job starts at the same level.
                    w.undo.Use().Run();
                    w.keep.Use().Run();
                }
            }
            w.commit.Use().Run();
        } catch (...) {
            lost = std::current_exception();
            // A transaction still open here has to be ended, or the next batch's BEGIN would fail.
            if (!sqlite3_get_autocommit(w.connection.db())) {
                try {
                    w.rollback.Use().Run();
                } catch (const BoardStoreError&) {
                    // The connection rolls back on its own when it cannot.
                }
            }
        }
        // Answers come only after the commit. A job may be gone as soon as its promise is set, so
        // its pointer is not used again. A job's own error goes before the shared one.
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (failed[i]) batch[i]->done.set_exception(failed[i]);
            else if (lost) batch[i]->done.set_exception(lost);
            else batch[i]->done.set_value();
        }
    }
}

void SqliteBoardStore::AddPlayer(const std::string& playerId, const std::string& tokenHash, const std::string& name) {
    Write([&](Writer& w) { w.addPlayer.Use().Bind(1, playerId).Bind(2, tokenHash).Bind(3, name).Run(); });
}

std::optional<std::string> SqliteBoardStore::PlayerByToken(const std::string& tokenHash) {
    std::lock_guard lock(readMutex_);
    auto& s = reader_->byToken.Use().Bind(1, tokenHash);
    if (!s.Step()) return std::nullopt;
    std::string id = s.Text(0);
    // The id is copied out first, since the reset drops the column values. It also ends the read,
    // which would otherwise hold an old snapshot and keep the WAL from being fully checkpointed.
    s.Use();
    return id;
}

std::optional<std::string> SqliteBoardStore::Name(const std::string& playerId) {
    std::lock_guard lock(readMutex_);
    auto& s = reader_->name.Use().Bind(1, playerId);
    if (!s.Step()) return std::nullopt;
    std::string name = s.Text(0);
    s.Use();
    return name;
}

void SqliteBoardStore::SetName(const std::string& playerId, const std::string& name) {
    // An unknown id updates no row and is not an error.
    Write([&](Writer& w) { w.setName.Use().Bind(1, name).Bind(2, playerId).Run(); });
}

BoardStore::Best SqliteBoardStore::SubmitBest(const std::string& boardKey, const std::string& playerId, std::int64_t score) {
    Best best;
    Write([&](Writer& w) {
        auto& raise = w.raise.Use().Bind(1, boardKey).Bind(2, playerId).Bind(3, score);
        // A row comes back only when something was written. With 500 stored, 450 gives no row and
        // 600 gives 600; a first submission is inserted whatever its value.
        best.changed = raise.Step();
        if (best.changed) {
            best.score = raise.Int(0);
            // Steps past the row to finish the statement, as SQLite refuses to release a savepoint
            // while a write is still running.
            raise.Run();
        } else {
            // Not higher than the stored score, so that one is read back. The read sees what
            // earlier jobs of the same batch wrote.
            auto& kept = w.kept.Use().Bind(1, boardKey).Bind(2, playerId);
            if (!kept.Step()) throw BoardStoreError("sqlite: the submission was not applied");
            best.score = kept.Int(0);
            kept.Use();
        }
        // The rank counts from 0 and is the number of rows ahead; ties go to the greater player
        // id. With a=100, b=100 and c=90, b gets 0, a gets 1 and c gets 2, the order in which
        // Range() lists them.
        auto& after = w.rankAndName.Use().Bind(1, boardKey).Bind(2, best.score).Bind(3, playerId);
        if (!after.Step()) throw BoardStoreError("sqlite: no rank for the submission");
        best.rank = after.Int(0);
        best.name = after.Text(1);
        after.Use();
    });
    return best;
}
StoredPage SqliteBoardStore::Range(const std::string& boardKey, std::int64_t offset, std::int64_t limit) {
    std::lock_guard lock(readMutex_);
    Reader& r = *reader_;
    // One read transaction: the count and the rows come from the same moment.
    r.begin.Use().Run();
    StoredPage page;
    try {
        auto& count = r.count.Use().Bind(1, boardKey);
        // The result needs no check, because count(*) gives one row even for an unknown board.
        count.Step();
        page.total = count.Int(0);
        count.Use();
        // An offset past the end gives no rows, while the total is still the full count.
        auto& range = r.range.Use().Bind(1, boardKey).Bind(2, limit).Bind(3, offset);
        while (range.Step()) page.scores.push_back({range.Text(0), range.Text(1), range.Int(2)});
    } catch (...) {
        // Ends the transaction on failure as well, or the next call's BEGIN would fail on this
        // shared connection.
        r.end.Use().Run();
        throw;
    }
    r.end.Use().Run();
    return page;
}

}  // namespace hf
