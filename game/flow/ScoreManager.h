#pragma once
// Zombies killed in this game (the score) and the best score of every game. The best is stored
// the moment the score passes it, so a crash keeps it; starting over keeps it too. Saves "score".
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/Saver.h"

namespace hf {
class Text;
}
class Enemy;

class ScoreManager final : public Saver {
public:
    int score = 0;
    // The best as read when the scene started; only the stored "bestscore" follows the score.
    int bestScore = 0;

    hf::Handle<hf::Text> scoreText, bestScoreText;
    hf::Handle<hf::Text> endScoreText, endbestScore;  // the game-over window

    void ScoreAdd(Enemy* enemy);
    void ChangeScoreText(int value);
    void Death();
    // Developer command: empties the whole store.
    void Clear();

    void Save() override;
    void Load() override;
    void DeleteSave() override;

    void Start() override;

private:
    void OnDestroyed() override;
    hf::Subscription deadZombieSub_, deathSub_;
    hf::DebugState state_;
    hf::DevCommand clearCommand_;
};
