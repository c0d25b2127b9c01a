#pragma once
// Pursuit: runs at the player, or to the last place the player stood on the mesh, looking again
// every half second; close to that place it stops and waits.
#include "game/zombies/EnemyBehaviour.h"

class FindPlayerBehaviour final : public EnemyBehaviour {
public:
    static constexpr float StepInterval = 0.5f;  // s between two looks for the player
    static constexpr float MeshReach = 1.f;      // m: a player this near the mesh can be reached
    // m², the closeness to the last point that makes it wait is drawn from this range at each look.
    static constexpr int ArriveMin = 7;
    static constexpr int ArriveMax = 24;

    void Init() override;
    void DeInit() override;
    const char* Name() const override { return "pursuit"; }

private:
    hf::Routine Pursue();
    void Look();
    hf::RoutineId routine_ = 0;
};
