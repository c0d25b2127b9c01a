/*
 * Passes four named animation events on as this component's own events, so effects can subscribe
 * without knowing the animator.
 */
#include "game/zombies/BossAnimationEvents.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// The strings must match the event names the animations carry. Without an Animator on the same
// object nothing is registered, and the four events are raised only by calling the methods
// directly.
void BossAnimationEvents::Awake() {
    auto* anim = gameObject().GetComponent<hf::Animator>();
    if (!anim) return;
    stepLeftSub_ = anim->AddEventListener("StepLeft", [this](const hf::AnimationEvent&) { StepLeft(); });
    stepRightSub_ = anim->AddEventListener("StepRight", [this](const hf::AnimationEvent&) { StepRight(); });
    die1Sub_ = anim->AddEventListener("Die1Stet", [this](const hf::AnimationEvent&) { Die1Stet(); });
    die2Sub_ = anim->AddEventListener("Die2Stet", [this](const hf::AnimationEvent&) { Die2Stet(); });
}

void BossAnimationEvents::StepLeft() {
    hf::Log::Info("Left");
    onStepLeft.Raise();
}

void BossAnimationEvents::StepRight() { onStepRight.Raise(); }
void BossAnimationEvents::Die1Stet() { onActionDie1.Raise(); }
void BossAnimationEvents::Die2Stet() { onActionDie2.Raise(); }
