#pragma once
// A hired farmer standing by the player until his radar finds a vegetable.
#include "game/teammates/FollowPlayerState.h"

class ReadyToCollect final : public FollowPlayerState {
public:
    ReadyToCollect() { stoppingDistance = 5.f; }
    std::unique_ptr<State> Clone() const override { return std::make_unique<ReadyToCollect>(*this); }
    const char* Name() const override { return "ReadyToCollect"; }

protected:
    const char* WalkBool() const override { return "walk"; }
    const char* IdleBool() const override { return "idle"; }
};
