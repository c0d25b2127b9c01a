#pragma once
// Relays the moments a boss's animations mark (each footfall, the two beats of its fall) to the
// effects that follow them.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class BossAnimationEvents final : public hf::Component {
public:
    hf::Event<> onStepLeft, onStepRight, onActionDie1, onActionDie2;

    void StepLeft();
    void StepRight();
    void Die1Stet();
    void Die2Stet();

    void Awake() override;

private:
    hf::Subscription stepLeftSub_, stepRightSub_, die1Sub_, die2Sub_;
};
