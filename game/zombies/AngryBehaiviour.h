#pragma once
// Waiting where the player was last seen, while the player stays off the mesh (on a roof, in a
// building); back to pursuit as soon as the player can be reached again.
#include "game/zombies/EnemyBehaviour.h"

class AngryBehaiviour final : public EnemyBehaviour {
public:
    static constexpr float CheckInterval = 1.f;  // s

    void Init() override;
    void DeInit() override;
    const char* Name() const override { return "waiting"; }

private:
    hf::Routine Wait();
    hf::RoutineId routine_ = 0;
};
