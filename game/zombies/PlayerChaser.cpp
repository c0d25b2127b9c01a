/*
 * Finds the agent and animator nobody assigned, then runs one chase coroutine that keeps re-aiming
 * the agent at the player.
 */
#include "game/zombies/PlayerChaser.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/player/PlayerInstance.h"

void PlayerChaser::Start() {
    if (!agent) agent = gameObject().GetComponent<hf::NavMeshAgent>();
    if (!anim) anim = gameObject().GetComponentInChildren<hf::Animator>();
    Go();
}

void PlayerChaser::Go() {
    // Two chases at once would both steer the same agent, so the running one is stopped first.
    if (routine_) StopRoutine(routine_);
    routine_ = StartRoutine(Chase());
}

hf::Routine PlayerChaser::Chase() {
    if (auto* a = anim) a->SetBool("Walk", false);
    // The integer Range leaves out its upper end, so this waits 0, 1, 2, 3 or 4 whole seconds.
    co_await hf::WaitSeconds(static_cast<float>(hf::Random::Range(0, MaxWaitSeconds + 1)));
    if (auto* a = anim) a->SetBool("Walk", true);
    for (;;) {
        co_await hf::WaitSeconds(hf::Random::Range(0.f, static_cast<float>(MaxWaitSeconds)));
        if (auto* a = agent; a && PlayerInstance::Instance()) a->SetDestination(PlayerInstance::Position());
    }
}
