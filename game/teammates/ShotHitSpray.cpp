/*
 * Replays its bursts each time the object is enabled, then deactivates it after its lifetime.
 */
#include "game/teammates/ShotHitSpray.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleBurst.h"
#include "game/core/CreativeManager.h"

void ShotHitSpray::OnEnable() {
    const auto* creative = Managers::CreativeManager::Instance();
    for (hf::ParticleBurst* burst : bursts) {
        if (creative) burst->startColor = creative->ColorBlood();
        burst->Play();
    }
    StartRoutine(Live());
}

hf::Routine ShotHitSpray::Live() {
    co_await hf::NextFrame();
    // Back under home, if one is set, so the spray doesn't stay attached to the parent it was
    // shown under.
    if (home) transform().SetParent(home, true);
    co_await hf::WaitSeconds(lifetime);
    gameObject().SetActive(false);
}
