/*
 * Reads the stored best score at each call and writes it to the log.
 */
#include "game/services/OnlineLeaderBoard.h"

#include "engine/core/Log.h"
#include "game/core/SaveData.h"

void OnlineLeaderBoard::AddScoreToAllBoards() { hf::Log::Info(hf::Format(NotConnectedPattern, SaveData::GetInt("bestscore"))); }
