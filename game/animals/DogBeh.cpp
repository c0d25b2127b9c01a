/*
 * Drives the dog with two loops that meet in the animator's isSitting flag. Watch looks for the
 * player at random intervals and either sends the dog after them or sits it down; Update ends a
 * walk by calling Sit once the dog is close. The flags in the animator are the only record of
 * sitting or walking, so there is no second copy to keep in step.
 */
#include "game/animals/DogBeh.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/audio/GameSounds.h"

#include <limits>

bool DogBeh::isSitting() const {
    const auto* a = anim.Get();
    return a && a->GetBool("isSitting");
}

bool DogBeh::isWalking() const {
    const auto* a = anim.Get();
    return a && a->GetBool("isWalking");
}

float DogBeh::DistanceToPlayer() const {
    const auto* p = player.Get();
    // Infinity fails the closeness test in Update, so without a player only the end of a path sits
    // the dog down.
    if (!p) return std::numeric_limits<float>::infinity();
    glm::vec3 apart = p->transform().position() - transform().position();
    apart.y = 0.f;  // over the ground: the dog stands on the nav mesh, a little off the player's feet
    return glm::length(apart);
}

void DogBeh::Start() {
    dice_ = hf::RandomStream(randomSalt);
    StartRoutine(Watch());
}

hf::Routine DogBeh::Watch() {
    // The first look comes before the first wait, and the loop has no end of its own.
    for (;;) {
        LookForPlayer();
        co_await hf::WaitSeconds(dice_.Range(waitMin, waitMax));
    }
}

void DogBeh::LookForPlayer() {
    auto* agent = meshAgent.Get();
    const auto* p = player.Get();
    if (!agent || !p) return;
    // With 5 m and 2 m, a sitting dog gets up only beyond 5 m and then walks on to within 2 m. A
    // look that falls while it is 4 m away sits it down there.
    if (DistanceToPlayer() > farDistance) {
        ++barks;
        Play(bark);
        // Sit sets the speed to zero and stops the agent, so both must be put back before each
        // walk.
        agent->speed = walkSpeed;
        agent->stoppingDistance = stoppingDistance;
        agent->isStopped = false;
        // The goal is where the player stands now; it is not moved until a later look.
        agent->SetDestination(p->transform().position());
        if (auto* a = anim.Get()) {
            a->SetBool("isWalking", true);
            a->SetBool("isSitting", false);
        }
        return;
    }
    Sit();
    // Waits for the source to fall silent, so a whine does not cover a bark or another whine.
    if (const auto* source = audio.Get(); source && !source->isPlaying()) {
        ++whines;
        Play(whining);
    }
}

void DogBeh::Sit() {
    if (auto* a = anim.Get()) {
        a->SetBool("isWalking", false);
        a->SetBool("isSitting", true);
    }
    if (auto* agent = meshAgent.Get()) {
        agent->speed = 0.f;
        agent->isStopped = true;
    }
}

void DogBeh::Update() {
    const auto* agent = meshAgent.Get();
    if (!agent || isSitting()) return;
    // While a path is pending, the remaining distance is not taken as an arrival.
    const bool arrived = agent->hasPath() && !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance;
    // The second test covers a player who comes to the dog before its path ends.
    if (arrived || DistanceToPlayer() <= stoppingDistance) Sit();
}

void DogBeh::Play(const std::string& sound) {
    auto* source = audio.Get();
    if (!source) return;
    if (auto clip = FindSound(services_, sound)) source->PlayOneShot(std::move(clip));
}
