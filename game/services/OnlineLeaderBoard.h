#pragma once
// The leaderboard client. Until the boards are built, a submission only says what it would send.
class OnlineLeaderBoard {
public:
    static constexpr const char* NotConnectedPattern = "OnlineLeaderBoard: the boards come later; best score {0} not sent";

    // Sends the stored "bestscore" to every board.
    static void AddScoreToAllBoards();
};
