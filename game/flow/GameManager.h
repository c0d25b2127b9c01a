#pragma once
// Fades the sound in when the farm opens, and relays the player's death as the game-over event.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"

class GameManager final : public hf::Component {
public:
    static inline hf::Event<> onGameOver{"GameManager.onGameOver"};

    void GameOver() { onGameOver.Raise(); }
    void OnListener();

    void Awake() override;
    void Start() override;

private:
    hf::Routine FadeIn();
    hf::Subscription deathSub_;
    hf::DevCommand listenerCommand_;
};
