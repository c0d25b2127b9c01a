/*
 * Holds one player session on a leaderboard and turns each operation into a request to the board
 * client, with the answer handled in a callback. The connection and session settings are parked in
 * a static before the component wakes; Awake takes them, Start signs in, and Update pumps the
 * client so that answers arrive. Until sign-in succeeds, scores and name changes are not sent,
 * while page reads need no session. A kept session is split between the preferences and an
 * optional token file, and one the board refuses is replaced by a fresh sign-in.
 */
#include "game/services/OnlineLeaderBoard.h"

#include "engine/board/BoardJson.h"
#include "engine/board/MemoryBoardStore.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/OnlineServices.h"
#include "engine/services/OperatingSystem.h"
#include "game/core/SaveData.h"

#include <random>

namespace {
// Holds what UseConnection and KeepSession were given until Awake takes it, since both are static
// and may run before there is an instance.
struct Pending {
    std::unique_ptr<hf::BoardConnection> connection, probe;
    bool keep = false;
    std::string address, tokenPath;
};
// The function-local static is built on first use, so the setters work whatever the order of
// static initialisation.
Pending& PendingConnection() {
    static Pending pending;
    return pending;
}

// The board on the device itself: in memory, with its own generator so its player ids and names
// repeat from run to run (nothing of it leaves the process, so they need not be secret).
std::unique_ptr<hf::BoardConnection> EmbeddedBoard() {
    hf::BoardServiceSettings settings;
    // Headless runs must not read the wall clock: their boards stay in one day.
    if (hf::OperatingSystem::IsHeadless()) settings.clock = [] { return std::int64_t{0}; };
    // Shared so that every copy of the callback draws from one sequence; a generator captured by
    // value would give each copy its own and repeat the same bytes.
    auto generator = std::make_shared<std::mt19937>(0x6861u);
    settings.randomBytes = [generator](unsigned char* out, std::size_t size) {
        // Each byte is the top eight bits of one 32-bit draw: 0xAB123456 gives 0xAB.
        for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<unsigned char>((*generator)() >> 24);
    };
    auto service = std::make_shared<hf::BoardService>(std::make_shared<hf::MemoryBoardStore>(), settings);
    return std::make_unique<hf::EmbeddedBoardConnection>(service);
}
}  // namespace

// Replaces both connections, so a call without a probe drops one given before. It has no effect on
// a component that is already awake.
void OnlineLeaderBoard::UseConnection(std::unique_ptr<hf::BoardConnection> connection, std::unique_ptr<hf::BoardConnection> probe) {
    Pending& pending = PendingConnection();
    pending.connection = std::move(connection);
    pending.probe = std::move(probe);
}

// An empty tokenPath leaves tokenFile_ unset, and the session is then kept and resumed without a
// token.
void OnlineLeaderBoard::KeepSession(std::string boardAddress, std::string tokenPath) {
    Pending& pending = PendingConnection();
    pending.keep = true;
    pending.address = std::move(boardAddress);
    pending.tokenPath = std::move(tokenPath);
}

void OnlineLeaderBoard::Inject(hf::Services& services) {
    onlineServices_ = services.Resolve<hf::OnlineServices>();
    analytics_ = services.Resolve<hf::AnalyticsLog>();
}

void OnlineLeaderBoard::Awake() {
    currentPlayerRangGlobal = currentPlayerRangWeek = currentPlayerRangDay = -1;
    // A component that loses the claim leaves before it takes the pending settings or builds a
    // client, so its client_ stays null.
    if (!Claim(this)) {
        hf::Destroy(&gameObject());
        return;
    }
    hf::DontDestroyOnLoad(gameObject());
    // The exchange empties the static, so the settings serve one component: a later one without
    // new calls gets the embedded board and keeps no session.
    Pending pending = std::exchange(PendingConnection(), {});
    client_ = std::make_unique<hf::BoardClient>(pending.connection ? std::move(pending.connection) : EmbeddedBoard());
    if (pending.probe) reachability_ = std::make_unique<hf::BoardReachability>(std::move(pending.probe), std::chrono::seconds(2));
    keepSession_ = pending.keep;
    boardAddress_ = pending.address;
    if (!pending.tokenPath.empty()) tokenFile_.emplace(pending.tokenPath);
    state_ = hf::DebugState("OnlineLeaderBoard", [this] {
        return nlohmann::json{{"signedIn", signedIn_},
                              {"currentPlayerName", currentPlayerName},
                              {"currentPlayerRangGlobal", currentPlayerRangGlobal},
                              {"currentPlayerRangWeek", currentPlayerRangWeek},
                              {"currentPlayerRangDay", currentPlayerRangDay},
                              {"randomName", randomName}};
    });
}

void OnlineLeaderBoard::Start() {
    // A component that lost the claim in Awake has no client and must not go on to sign in.
    if (Instance() != this) return;
    // A null platform is treated like an initialised one: sign-in does not wait for it.
    if (!onlineServices_ || onlineServices_->state() == hf::OnlineServicesState::Initialized) {
        SignInAnonymously();
        return;
    }
    initializedSub_ = onlineServices_->onInitialized.Subscribe([this](bool success, const std::string& error) {
        initializedSub_.Reset();
        if (success) SignInAnonymously();
        else hf::Log::Warning(hf::Format(ServiceErrorPattern, error));
    });
    // The subscription has to exist first, or an initialisation that finishes within this call
    // would go unheard. In a state other than Uninitialized nothing is started here and the
    // component only waits for the event.
    if (onlineServices_->state() == hf::OnlineServicesState::Uninitialized) onlineServices_->Initialize();
}

void OnlineLeaderBoard::Update() {
    if (reachability_) reachability_->Poll();
    // Answers are applied inside Pump, on the frame loop, which is why the answer callbacks may
    // use members while the request lambdas carry only copies.
    if (client_) client_->Pump();
}

void OnlineLeaderBoard::OnDestroy() {
    // A duplicate's destruction must not release the claim of the instance that stays.
    if (Instance() != this) return;
    reachability_.reset();
    // Members declared after client_ would otherwise be destroyed before it; resetting it here
    // ends it while session_ and the others its callbacks use still exist.
    client_.reset();
    Release(this);
}

void OnlineLeaderBoard::LogFailure(const std::string& what, const std::string& error) {
    hf::Log::Warning("OnlineLeaderBoard: " + what + " failed: " + error);
}

// Resumes the kept session if there is one, otherwise asks the board for a new player. A resumed
// session goes straight to SignedIn without being stored again.
void OnlineLeaderBoard::SignInAnonymously() {
    auto kept = KeptSession();
    if (!kept) return SignInAnew();
    client_->Run<hf::BoardSession>([session = *kept](hf::BoardConnection& c) { return c.Resume(session); },
                                   [this](const hf::BoardResult<hf::BoardSession>& r) {
                                       if (r.ok()) return SignedIn(r.value());
                                       // Only a board that no longer knows the player gets a new one;
                                       // an unreachable board keeps the session for the next try.
                                       const int status = r.status();
                                       // A 404 falls through to a new player; a 500 stops here,
                                       // with signedIn_ still false and the preferences untouched.
                                       if (status != 401 && status != 403 && status != 404) return LogFailure("sign-in", r.error());
                                       hf::Log::Info("OnlineLeaderBoard: the board no longer knows the kept player; signing in anew");
                                       SignInAnew();
                                   });
}

void OnlineLeaderBoard::SignInAnew() {
    client_->Run<hf::BoardSession>([](hf::BoardConnection& c) { return c.SignIn(); },
                                   [this](const hf::BoardResult<hf::BoardSession>& r) {
                                       if (!r.ok()) return LogFailure("sign-in", r.error());
                                       // The outcome of Keep does not matter here: if the token
                                       // cannot be written, the player is still signed in for this
                                       // run.
                                       Keep(r.value());
                                       SignedIn(r.value());
                                   });
}

// Both sign-in paths end here. signedIn_ has to be set before the scores are sent, because
// AddScoreToAllBoards returns at once without it.
void OnlineLeaderBoard::SignedIn(const hf::BoardSession& session) {
    session_ = session;
    signedIn_ = true;
    currentPlayerName = session_.name;
    hf::Log::Info(SignedInPrefix + session_.playerId);
    AddScoreToAllBoards();
    // Needs the exact stored answer "Accept"; another value leaves the collection setting as it is
    // rather than switching it off.
    if (SaveData::GetString("privacy policy") == "Accept" && analytics_) analytics_->SetDataCollectionEnabled(true);
}

// Returns a session only if this run keeps sessions, the stored address equals this board's, a
// player id is stored and a configured token file yields a token. The address test keeps one
// board's player id from being presented to another.
std::optional<hf::BoardSession> OnlineLeaderBoard::KeptSession() const {
    if (!keepSession_ || SaveData::GetString(BoardAddressKey) != boardAddress_) return std::nullopt;
    // The token starts empty and stays so when no token file is set.
    hf::BoardSession kept{SaveData::GetString(PlayerIdKey), {}, SaveData::GetString(PlayerNameKey)};
    if (kept.playerId.empty()) return std::nullopt;
    if (tokenFile_) {
        auto token = tokenFile_->Read();
        if (!token || token->empty()) return std::nullopt;
        kept.token = std::move(*token);
    }
    return kept;
}

// With the id deleted up front, a failed token write leaves no id behind, so the next run signs in
// anew instead of pairing an old id with a new token.
void OnlineLeaderBoard::Keep(const hf::BoardSession& session) {
    if (!keepSession_) return;
    // The token first: the preferences never name a player whose token is not kept.
    SaveData::Delete(PlayerIdKey);
    if (tokenFile_ && !session.token.empty()) {
        std::string error;
        if (!tokenFile_->Write(session.token, error)) {
            hf::Log::Warning("OnlineLeaderBoard: the session is kept for this run only: " + error);
            return;
        }
    }
    SaveData::SetString(BoardAddressKey, boardAddress_);
    SaveData::SetString(PlayerIdKey, session.playerId);
    SaveData::SetString(PlayerNameKey, session.name);
}

// Session, board and score are copied at the call, so later changes to the members do not reach a
// request under way. On failure `then` is not run, which also ends any chain built on it.
void OnlineLeaderBoard::Submit(const std::string& boardId, std::int64_t score, std::function<void(const hf::BoardEntry&)> then) {
    client_->Run<hf::BoardEntry>(
        [session = session_, boardId, score](hf::BoardConnection& c) { return c.Submit(session, boardId, score); },
        [this, boardId, then = std::move(then)](const hf::BoardResult<hf::BoardEntry>& r) {
            if (!r.ok()) return LogFailure("the score for " + boardId, r.error());
            then(r.value());
        });
}

// Sends to the global, week and day boards in that order, each answer starting the next
// submission. The steps are built from last to first because each lambda captures its successor by
// copy. A disabled board is skipped without a request, whereas a failed one stops those after it:
// with week off, the global answer leads straight to the day board.
void OnlineLeaderBoard::AddScoreToAllBoards(int) {
    if (!signedIn_) {
        hf::Log::Info("OnlineLeaderBoard: not signed in; the best score is not sent");
        return;
    }
    // Read once, so the boards of one round get the same score even if a better one is stored
    // meanwhile.
    const std::int64_t best = SaveData::GetInt("bestscore");
    auto daily = [this, best] {
        if (!day) return;
        Submit(dayBoardID, best, [this](const hf::BoardEntry& e) {
            currentPlayerName = e.name;
            // The board's rank counts from zero and the position from one: rank 0 becomes 1.
            currentPlayerRangDay = static_cast<int>(e.rank + 1);
            onGetPlayerPosition.Raise(currentPlayerRangDay);
            onGetPlayerName.Raise(currentPlayerName);
        });
    };
    auto weekly = [this, best, daily] {
        if (!week) return daily();
        Submit(weekBoardID, best, [this, daily](const hf::BoardEntry& e) {
            // The week's answer updates only its own position; it raises no event and leaves the
            // name alone.
            currentPlayerRangWeek = static_cast<int>(e.rank + 1);
            daily();
        });
    };
    if (!global) return weekly();
    Submit(globalBoardID, best, [this, weekly](const hf::BoardEntry& e) {
        currentPlayerName = e.name;
        currentPlayerRangGlobal = static_cast<int>(e.rank + 1);
        onGetPlayerPosition.Raise(currentPlayerRangGlobal);
        onGetPlayerName.Raise(currentPlayerName);
        weekly();
    });
}

// Sends the stored best score to the global board alone, whatever the `global` switch says.
void OnlineLeaderBoard::AddScore() {
    if (!signedIn_) return;
    Submit(globalBoardID, SaveData::GetInt("bestscore"), [this](const hf::BoardEntry& e) {
        currentPlayerName = e.name;
        currentPlayerRangGlobal = static_cast<int>(e.rank + 1);
        onGetPlayerPosition.Raise(currentPlayerRangGlobal);
        onGetPlayerName.Raise(currentPlayerName);
    });
}

void OnlineLeaderBoard::ChangePlayerName(const std::string& name) {
    if (!signedIn_) return;
    client_->Run<std::string>([session = session_, name](hf::BoardConnection& c) { return c.Rename(session, name); },
                              [this, name](const hf::BoardResult<std::string>& r) {
                                  if (!r.ok()) return LogFailure("the name change", r.error());
                                  currentPlayerName = name;
                                  // The name is stored only beside this player's own id. After a
                                  // failed token write, for instance, no id is stored and the name
                                  // is left out too.
                                  if (keepSession_ && SaveData::GetString(PlayerIdKey) == session_.playerId)
                                      SaveData::SetString(PlayerNameKey, r.value());
                                  onNameChanged.Raise();
                              });
}

// Fetches 100 entries around the player: rank 99 gives offset 0, rank 100 gives 50 and rank 250
// gives 200. The unknown rank -1 also starts from the top.
void OnlineLeaderBoard::GetScores(const std::string& boardId, int rank) {
    Offset = CalculateOffset(rank);
    Limit = 100;
    // The offset and limit are captured by value, as a later call may overwrite the members while
    // this request runs.
    client_->Run<hf::BoardPage>([boardId, offset = Offset, limit = Limit](hf::BoardConnection& c) { return c.Page(boardId, offset, limit); },
                                [this, boardId](const hf::BoardResult<hf::BoardPage>& r) {
                                    if (!r.ok()) return LogFailure("the scores of " + boardId, r.error());
                                    hf::Log::Info(hf::ToJson(r.value()).dump());
                                    onGetLeaderBoard.Raise(r.value());
                                });
}

// Draws from the window of the global board around the player's position, leaving Offset and Limit
// untouched.
void OnlineLeaderBoard::GetRandomNameFromBoard() {
    const int offset = CalculateOffset(currentPlayerRangGlobal);
    client_->Run<hf::BoardPage>([id = globalBoardID, offset](hf::BoardConnection& c) { return c.Page(id, offset, 100); },
                                [this](const hf::BoardResult<hf::BoardPage>& r) {
                                    if (!r.ok()) return LogFailure("the random name", r.error());
                                    const auto& entries = r.value().entries;
                                    // An empty page would make the remainder below divide by zero;
                                    // randomName keeps its former value.
                                    if (entries.empty()) return;
                                    // The remainder keeps the index in range: a draw of 1234 with
                                    // 100 entries picks entry 34.
                                    randomName = entries[names_() % entries.size()].name;
                                });
}

// Asks for ten entries from offset 10, places 11 to 20, and only logs them as JSON; no event is
// raised.
void OnlineLeaderBoard::GetPaginatedScores(const std::string& boardId) {
    client_->Run<hf::BoardPage>([boardId](hf::BoardConnection& c) { return c.Page(boardId, 10, 10); },
                                [this, boardId](const hf::BoardResult<hf::BoardPage>& r) {
                                    if (!r.ok()) return LogFailure("the scores of " + boardId, r.error());
                                    hf::Log::Info(hf::ToJson(r.value()).dump());
                                });
}

// Logs the first 100 entries of the version that VersionId names at the time of the call.
void OnlineLeaderBoard::GetVersionScores(const std::string& boardId) {
    client_->Run<hf::BoardPage>([boardId, version = VersionId](hf::BoardConnection& c) { return c.VersionPage(boardId, version, 0, 100); },
                                [this, boardId](const hf::BoardResult<hf::BoardPage>& r) {
                                    if (!r.ok()) return LogFailure("the version scores of " + boardId, r.error());
                                    hf::Log::Info(hf::ToJson(r.value()).dump());
                                });
}
