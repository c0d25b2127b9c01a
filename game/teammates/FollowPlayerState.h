#pragma once
// What a hired teammate does between jobs: he walks up to the player, stands a few seconds once
// near, and looks again whether the player has gone. The farmer and the bodyguard differ only
// in their distance and in the poses, the bodyguard's with the rifle.
#include "engine/core/Routine.h"
#include "game/teammates/State.h"

#include <glm/glm.hpp>

class FollowPlayerState : public State {
public:
    static constexpr int WaitMin = 5;   // s
    static constexpr int WaitEnd = 10;  // s, exclusive

    glm::vec3 target{0.f};
    hf::RoutineId waiterCor = 0;
    float stoppingDistance = 5.f;

    void Init() override;
    void DeInit() override;
    void Run() override;

protected:
    virtual const char* WalkBool() const = 0;
    virtual const char* IdleBool() const = 0;

private:
    void Move();
    void AfterWait();
};
