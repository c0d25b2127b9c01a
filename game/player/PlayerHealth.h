#pragma once
// The player's health. Its death event is the one every subsystem follows; the health itself
// (hurt, regeneration, eating) is built with the player.
#include "engine/core/Event.h"

class PlayerHealth {
public:
    static inline hf::Event<> onDeath{"PlayerHealth.onDeath"};
};
