#pragma once
// The farm dog: now and then it looks for the player; too far away, it barks and trots over
// until it is close, then sits down; close by, it sits and whines.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"

#include <string>

namespace hf {
class Animator;
class AudioSource;
class GameObject;
class NavMeshAgent;
class Services;
}  // namespace hf

class DogBeh final : public hf::Component {
public:
    hf::Handle<hf::NavMeshAgent> meshAgent;
    hf::Handle<hf::GameObject> player;
    hf::Handle<hf::Animator> anim;
    hf::Handle<hf::AudioSource> audio;
    std::string bark, whining;  // sound names

    // Content.
    float farDistance = 5.f;
    float walkSpeed = 2.5f;
    float stoppingDistance = 2.f;
    float waitMin = 3.f, waitMax = 15.f;

    // Draws apart from the game's, so the animals never change how a fight plays.
    std::uint32_t randomSalt = 0;

    // State.
    int barks = 0, whines = 0;

    bool isSitting() const;
    bool isWalking() const;
    float DistanceToPlayer() const;  // m over the ground
    // One look at the player: follow when far, sit when near.
    void LookForPlayer();

    void Inject(hf::Services& services) override { services_ = &services; }
    void Start() override;
    void Update() override;

private:
    hf::RandomStream dice_;
    hf::Routine Watch();
    void Sit();
    void Play(const std::string& sound);

    hf::Services* services_ = nullptr;
};
