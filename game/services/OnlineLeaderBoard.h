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
#include "game/core/pool/Singleton.h"

#include <memory>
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
    hf::Subscription initializedSub_;
    hf::DebugState state_;
};
