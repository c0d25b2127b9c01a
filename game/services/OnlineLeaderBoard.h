#pragma once
// The leaderboard client: signs in anonymously once the online services are up, sends the stored
// best score to the boards and fetches pages around the player. One per application run; it
// outlives scene loads. Every call runs off the frame loop and its answer is applied in Update,
// in the order of the awaits of one operation; a failure ends that operation and changes nothing.
#include "engine/board/BoardClient.h"
#include "engine/board/BoardReachability.h"
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/storage/SecretFile.h"
#include "game/core/pool/Singleton.h"

#include <memory>
#include <optional>
#include <random>
#include <string>

namespace hf {
class AnalyticsLog;
class OnlineServices;
}  // namespace hf

class OnlineLeaderBoard final : public hf::Component, public SingleInstance<OnlineLeaderBoard> {
public:
    static constexpr const char* ServiceErrorPattern = "Îøèáêà ñåðâèñà{0}";
    static constexpr const char* SignedInPrefix = "Signed in as: ";

    std::string globalBoardID = "Global_Leaderboard";
    std::string weekBoardID = "Week_LeaderBoard";
    std::string dayBoardID = "Day_LeaderBoard";
    bool global = true, week = true, day = true;
    std::string currentPlayerName;
    int currentPlayerRangGlobal = -1, currentPlayerRangWeek = -1, currentPlayerRangDay = -1;
    std::string randomName;
    int Offset = 0, Limit = 0;
    std::string VersionId;

    hf::Event<const hf::BoardPage&> onGetLeaderBoard{"OnlineLeaderBoard.onGetLeaderBoard"};
    hf::Event<int> onGetPlayerPosition{"OnlineLeaderBoard.onGetPlayerPosition"};
    hf::Event<const std::string&> onGetPlayerName{"OnlineLeaderBoard.onGetPlayerName"};
    hf::Event<> onNameChanged{"OnlineLeaderBoard.onNameChanged"};

    // The board this run talks to, set before the component wakes (tests, a configured server),
    // with a second connection that probes it every 2 s for the internet reachability. Without one
    // it uses the embedded board, which is always reachable.
    static void UseConnection(std::unique_ptr<hf::BoardConnection> connection, std::unique_ptr<hf::BoardConnection> probe = nullptr);
    // The next run keeps its session for later runs: the player id and name, with the address of
    // the board they belong to, in the preferences; a remote board's token, a secret, only in the
    // file at `tokenPath` (never in the preferences). A later run of the same board signs in as
    // the same player. Runs that do not ask (the simulator's) sign in afresh every time.
    static void KeepSession(std::string boardAddress, std::string tokenPath = {});
    static constexpr const char* EmbeddedAddress = "this device";
    static constexpr const char* BoardAddressKey = "boardAddress";
    static constexpr const char* PlayerIdKey = "boardPlayerId";
    static constexpr const char* PlayerNameKey = "boardPlayerName";

    // Sends the stored "bestscore" (not the argument) to the enabled boards, one after another.
    void AddScoreToAllBoards(int score = 0);
    void AddScore();
    void ChangePlayerName(const std::string& name);
    void GetScoresGlobal() { GetScores(globalBoardID, currentPlayerRangGlobal); }
    void GetScoresWeek() { GetScores(weekBoardID, currentPlayerRangWeek); }
    void GetScoresDay() { GetScores(dayBoardID, currentPlayerRangDay); }
    void GetRandomNameFromBoard();
    void GetPaginatedScores(const std::string& boardId);
    void GetVersionScores(const std::string& boardId);
    bool IsMine(const hf::BoardEntry& entry) const { return signedIn_ && entry.playerId == session_.playerId; }
    static int CalculateOffset(int rank) { return rank < 100 ? 0 : rank - 50; }
    bool IsSignedIn() const { return signedIn_; }

    void Inject(hf::Services& services) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SignInAnonymously();
    void SignInAnew();
    void SignedIn(const hf::BoardSession& session);
    std::optional<hf::BoardSession> KeptSession() const;
    void Keep(const hf::BoardSession& session);
    void GetScores(const std::string& boardId, int rank);
    // One board of a submission, then `next` on success.
    void Submit(const std::string& boardId, std::int64_t score, std::function<void(const hf::BoardEntry&)> then);
    void LogFailure(const std::string& what, const std::string& error);

    hf::OnlineServices* onlineServices_ = nullptr;
    hf::AnalyticsLog* analytics_ = nullptr;
    // Its own stream: drawing a name must not move the game's seeded draws.
    std::mt19937 names_{0x6e616d65u};
    std::unique_ptr<hf::BoardClient> client_;
    std::unique_ptr<hf::BoardReachability> reachability_;
    hf::BoardSession session_;
    bool signedIn_ = false;
    bool keepSession_ = false;
    std::string boardAddress_;
    std::optional<hf::SecretFile> tokenFile_;
    hf::Subscription initializedSub_;
    hf::DebugState state_;
};
