/*
 * Silences the listener on waking and raises its volume in a routine; separately, it turns the
 * player's death into onGameOver after GameOverDelay.
 */
#include "game/flow/GameManager.h"

#include "engine/audio/AudioListener.h"
#include "game/player/PlayerHealth.h"

void GameManager::Awake() {
    hf::AudioListener::SetVolume(0.f);
    StartRoutine(FadeIn());
    listenerCommand_ = hf::DevCommand("GameManager.OnListener", hf::DevCommand::NoArgs([this] { OnListener(); }));
}

void GameManager::Start() {
    deathSub_ = PlayerHealth::onDeath.Subscribe([this] { GameOver(); });
}

void GameManager::GameOver() { StartRoutine(GameOverAfterDelay()); }

hf::Routine GameManager::GameOverAfterDelay() {
    co_await hf::WaitSeconds(GameOverDelay);
    onGameOver.Raise();
}

void GameManager::OnListener() {
    hf::AudioListener::SetVolume(0.f);
    hf::AudioListener::SetPause(false);
}

hf::Routine GameManager::FadeIn() {
    co_await hf::WaitSeconds(1.f);
    // About 101 frames from silence to full volume.
    while (hf::AudioListener::volume() <= 1.f) {
        // The step is per frame, not per second: the fade takes about 1.7 s at 60 frames a second
        // and twice that at 30.
        hf::AudioListener::SetVolume(hf::AudioListener::volume() + 0.01f);
        co_await hf::NextFrame();
    }
}
