#pragma once
// A hired bodyguard keeping by the player, rifle in hand, until a zombie comes into range.
#include "game/teammates/FollowPlayerState.h"

class ReadyToFight final : public FollowPlayerState {
public:
    std::unique_ptr<State> Clone() const override { return std::make_unique<ReadyToFight>(*this); }
    const char* Name() const override { return "ReadyToFight"; }
    void Init() override;

protected:
    const char* WalkBool() const override { return "rifleWalk"; }
    const char* IdleBool() const override { return "idleRifle"; }
};
