#pragma once
// A farmer runs to the vegetable his radar reported; his inventory takes it when he reaches it.
// A vegetable gone or out of reach sends him back to the player with his radar stopped.
#include "game/teammates/State.h"

class CollectVegetables final : public StateOf<CollectVegetables> {
public:
    static constexpr float ReachDistance = 0.5f;  // m

    const char* Name() const override { return "CollectVegetables"; }
    void Init() override;
    void DeInit() override;
    void Run() override;
};
