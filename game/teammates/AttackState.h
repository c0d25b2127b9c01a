#pragma once
// A bodyguard stands, turns to his target and fires, but only once he faces it within 5 degrees.
#include "engine/core/Event.h"
#include "game/teammates/State.h"

class AttackState final : public StateOf<AttackState> {
public:
    static constexpr float AimTolerance = 5.f;  // degrees

    float rotationSpeed = 6.f;
    hf::Event<> OnShoot{"AttackState.OnShoot"};

    // Copies are made from the template, whose event has nobody listening.
    AttackState() = default;
    AttackState(const AttackState& other) : StateOf<AttackState>(other), rotationSpeed(other.rotationSpeed) {}

    const char* Name() const override { return "AttackState"; }
    void Init() override;
    void DeInit() override;
    void Run() override;
};
