#include "game/core/PauseManager.h"

#include "engine/core/Time.h"

PauseManager::~PauseManager() { hf::Time::timeScale = 1.f; }

void PauseManager::Pause(bool isPause) {
    if (isPause) {
        // A second pause must not remember 0 as the scale to return to.
        if (hf::Time::timeScale > 0.f) _prevScale = hf::Time::timeScale;
        hf::Time::timeScale = 0.f;
    } else {
        hf::Time::timeScale = _prevScale;
    }
}

bool PauseManager::IsPause() const { return hf::Time::timeScale == 0.f; }
