#include "game/core/PauseManager.h"

#include "engine/core/Time.h"

PauseManager::~PauseManager() { hf::Time::Current().timeScale = 1.f; }

void PauseManager::Pause(bool isPause) {
    if (isPause) {
        // A second pause must not remember 0 as the scale to return to.
        if (hf::Time::Current().timeScale > 0.f) _prevScale = hf::Time::Current().timeScale;
        hf::Time::Current().timeScale = 0.f;
    } else {
        hf::Time::Current().timeScale = _prevScale;
    }
}

bool PauseManager::IsPause() const { return hf::Time::Current().timeScale == 0.f; }
