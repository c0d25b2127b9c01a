#pragma once
// One group of the first battle: the zombies placed in the scene, waiting inactive for their turn.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

class Enemy;

class FirstWaveData final : public hf::Component {
public:
    std::vector<hf::Handle<Enemy>> enemies;
};
