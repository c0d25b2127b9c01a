#include "game/doors/Door.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/GameSounds.h"

void Door::Play(const std::string& clip) {
    if (!audio || clip.empty()) return;
    if (auto sound = FindSound(services_, clip)) audio->PlayOneShot(std::move(sound));
}

void Door::OpenDoorByBot() {
    if (anim) anim->SetBool(OpenParameter, true);
    Play(openDoor);
    StartRoutine(CloseLater());
}

void Door::ClosenDoorByBot() {
    if (anim) anim->SetBool(OpenParameter, false);
    Play(closeDoor);
}

hf::Routine Door::CloseLater() {
    co_await hf::WaitSeconds(BotCloseDelay);
    ClosenDoorByBot();
}
