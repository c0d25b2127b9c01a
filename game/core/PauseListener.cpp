/*
 * Passes the operating system's pause notices on through its own event, and outlives scene loads
 * to keep doing so.
 */
#include "game/core/PauseListener.h"

#include "engine/core/Runtime.h"
#include "engine/services/OperatingSystem.h"

void PauseListener::Awake() {
    hf::DontDestroyOnLoad(gameObject());
    osSub_ = hf::OperatingSystem::onApplicationPause.Subscribe([this](bool paused) { PauseEvent.Raise(paused); });
}
