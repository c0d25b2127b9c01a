/*
 * Runs a door from three sides: the trigger zone outlines it and uses the player's key, OpenDoors
 * and CloseDoor act for the player, and the bot calls open it for a while. All of them move the
 * leaf through SetLeaf, which keeps the collider and the animator in step. isOpen changes only in
 * the player's calls, so a teammate's passage leaves it alone.
 */
#include "game/doors/Door.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/audio/GameSounds.h"
#include "game/doors/KeyManager.h"
#include "game/services/AnalyticsEventsManager.h"

namespace {
bool IsPlayer(const hf::Collider& c) { return c.gameObject().tag == "Player"; }
void Show(const hf::Handle<hf::GameObject>& o, bool show) {
    if (auto* g = o.Get()) g->SetActive(show);
}
}  // namespace

void Door::Start() {
    for (auto& o : outlines)
        if (o) o->SetEnabled(false);
    // The barrier needs both flags, as the lock test in OpenDoors does: isBlock without isNeedKey
    // locks nothing.
    Show(blockObject, isNeedKey && isBlock);
    Show(unblockObject, false);
    for (auto& b : bounty) Show(b, false);
    SetLeaf(false);
}

void Door::Play(const std::string& clip) {
    if (!audio || clip.empty()) return;
    if (auto sound = FindSound(services_, clip)) audio->PlayOneShot(std::move(sound));
}

// The leaf as a player or a teammate moves it; `isOpen` is the player's alone.
void Door::SetLeaf(bool open) {
    leafOpen_ = open;
    if (auto* c = leafCollider.Get()) c->SetEnabled(!open);
    if (anim) anim->SetBool(OpenParameter, open);
}

void Door::OnTriggerEnter(hf::Collider& other) {
    if (!IsPlayer(other)) return;
    Indicate();
    auto* keys = KeyManager::Instance();
    // Walking in with the key is enough to unlock; the door itself stays shut until OpenDoors.
    if (isNeedKey && keys && keys->HasKey(*this)) {
        UnBlockDoor();
        keys->KeyWasUsed(*this);
    }
}

void Door::OnTriggerStay(hf::Collider& other) {
    if (IsPlayer(other)) Indicate();
}

void Door::OnTriggerExit(hf::Collider& other) {
    if (IsPlayer(other)) StopIndicate();
}

void Door::Indicate() {
    // OnTriggerStay calls this repeatedly, and the flag keeps it to one event until StopIndicate
    // clears it.
    if (isIndicate) return;
    onNearDoor.Raise(this);
    isIndicate = true;
    for (auto& o : outlines)
        if (o) o->SetEnabled(true);
}

void Door::StopIndicate() {
    if (!isIndicate) return;
    onNotNearDoor.Raise(this);
    isIndicate = false;
    for (auto& o : outlines)
        if (o) o->SetEnabled(false);
}

void Door::UnBlockDoor() {
    if (wasUnblock) return;
    wasUnblock = true;
    Play(unlockDoor);
    Show(unblockObject, true);
    Show(blockObject, false);
    isBlock = false;
}

void Door::CheckBlockDoor() {
    Play(blockDoor);
    Show(blockObject, true);
    onCheckBlockDoor.Raise();
}

void Door::OpenDoors() {
    // Raised before the lock is tested, so tries at a locked or already open door are reported
    // too.
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onCheckDoor.Raise();
    if (isNeedKey && isBlock) {
        CheckBlockDoor();
        return;
    }
    if (isOpen) return;
    SetLeaf(true);
    Play(openDoor);
    isOpen = true;
    // isNeedKey stays true after unlocking, which still marks the door as a locked kind;
    // bountyShown_ keeps later openings from showing the bounty again.
    if (isNeedKey && !bountyShown_) {
        bountyShown_ = true;
        for (auto& b : bounty) Show(b, true);
        OnShowBounty.Raise();
    }
}

void Door::CloseDoor() {
    if (!isOpen) return;
    Play(closeDoor);
    SetLeaf(false);
    isOpen = false;
}

void Door::OpenDoorByBot() {
    SetLeaf(true);
    Play(openDoor);
    // A new passage restarts the wait: teammates at 0 s and 4 s have the door close at 10 s, not 6
    // s.
    if (bot_) StopRoutine(bot_);
    bot_ = StartRoutine(CloseLater());
}

hf::Routine Door::CloseLater() {
    co_await hf::WaitSeconds(BotCloseDelay);
    // Cleared first, so the next OpenDoorByBot does not stop a routine that has run out.
    bot_ = 0;
    ClosenDoorByBot();
}

void Door::ClosenDoorByBot() {
    // The leaf goes back to where the player left it.
    SetLeaf(isOpen);
    Play(closeDoor);
}
