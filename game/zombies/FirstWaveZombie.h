#pragma once
// The scripted first battle of a new game. Its end restores the clock's normal rate.
#include "engine/core/Event.h"

class FirstWaveZombie {
public:
    static inline hf::Event<> onFinishFirstWave{"FirstWaveZombie.onFinishFirstWave"};
};
