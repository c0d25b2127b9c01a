/*
 * Counts each dead zombie as one point, keeps the labels in step and settles the best score when
 * the player dies. bestScore is read once in Start and then left alone, while the stored
 * "bestscore" moves with the score; Death needs that gap to recognise a record. Load must come
 * after Start, which sets the score to 0.
 */
#include "game/flow/ScoreManager.h"

#include "engine/core/Saturating.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/player/PlayerHealth.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/services/OnlineLeaderBoard.h"
#include "game/zombies/Enemy.h"

#include <string>
#include <limits>

namespace {
void Show(const hf::Handle<hf::Text>& label, int value) {
    if (auto* t = label.Get()) t->text = std::to_string(value);
}
}  // namespace

void ScoreManager::ScoreAdd(Enemy*) {
    // At the top of the int range the score stays put instead of overflowing.
    score = hf::SaturatingAdd(score, 1);
    ChangeScoreText(score);
    // With a best of 50, the 51st kill stores 51 but leaves bestScore at 50, so Death still sees
    // 51 > 50.
    if (score > bestScore) SaveData::SetInt("bestscore", score);
}

void ScoreManager::ChangeScoreText(int value) {
    Show(scoreText, value);
    Show(endScoreText, value);
}

void ScoreManager::Death() {
    // Sends the stored best, which comes from an earlier game when this one set no record.
    if (auto* boards = OnlineLeaderBoard::Instance()) boards->AddScoreToAllBoards(SaveData::GetInt("bestscore"));
    if (score <= bestScore) return;
    Show(endbestScore, score);
    SaveData::SetInt("bestscore", score);
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onBestScore.Raise(score);
}

void ScoreManager::Clear() { SaveData::Store().DeleteAll(); }

void ScoreManager::Save() { SaveData::SetInt("score", score); }

void ScoreManager::Load() {
    score = SaveData::GetIntIn("score", 0, std::numeric_limits<int>::max());
    // The game-over window's copy too, or a continued game would end showing 0.
    ChangeScoreText(score);
}

void ScoreManager::DeleteSave() { SaveData::Delete("score"); }

void ScoreManager::Start() {
    score = 0;
    deadZombieSub_ = Enemy::onDeadZombie.Subscribe([this](Enemy* enemy) { ScoreAdd(enemy); });
    deathSub_ = PlayerHealth::onDeath.Subscribe([this] { Death(); });
    bestScore = SaveData::GetIntIn("bestscore", 0, std::numeric_limits<int>::max());
    Show(bestScoreText, bestScore);
    Show(endbestScore, bestScore);
    ChangeScoreText(0);
    state_ = hf::DebugState("ScoreManager", [this] { return nlohmann::json{{"score", score}, {"bestScore", bestScore}}; });
    clearCommand_ = hf::DevCommand("ScoreManager.Clear", hf::DevCommand::NoArgs([this] { Clear(); }));
}

void ScoreManager::OnDestroyed() {
    deadZombieSub_.Reset();
    deathSub_.Reset();
}
