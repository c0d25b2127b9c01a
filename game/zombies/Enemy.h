#pragma once
// A zombie. Its death event is the one the score, drops, quests, waves, keys and teammates hear;
// the zombie itself is built with the zombies.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Enemy : public hf::Component {
public:
    static inline hf::Event<Enemy*> onDeadZombie{"Enemy.onDeadZombie"};
};
