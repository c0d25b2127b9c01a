#pragma once
// Fades the sound in when the farm opens, and relays the player's death as the game-over event a
// moment later.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"

class GameManager final : public hf::Component {
public:
    static inline hf::Event<> onGameOver{"GameManager.onGameOver"};
    static constexpr float GameOverDelay = 2.f;  // s from the death to the game-over window

    // The death is given a moment (the HUD fades meanwhile) before the game is over.
    void GameOver();
    void OnListener();

    void Awake() override;
    void Start() override;

private:
    hf::Routine FadeIn();
    hf::Routine GameOverAfterDelay();
    hf::Subscription deathSub_;
    hf::DevCommand listenerCommand_;
};
