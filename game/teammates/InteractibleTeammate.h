#pragma once
// The talk volume around a teammate: tells when the player walks up to him and away. It is
// wider while he is not hired, so a candidate is easy to reach.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class PlayerTrigger;

class InteractibleTeammate final : public hf::Component {
public:
    PlayerTrigger* sphereCollider = nullptr;  // part of this object
    float recuitRadius = 2.5f;
    float firedRadius = 3.5f;
    bool isEnter = false;
    hf::Event<> onEnter{"InteractibleTeammate.onEnter"};
    hf::Event<> onExit{"InteractibleTeammate.onExit"};

    void RecuitRadius();
    void FiredRadius();

    void Awake() override;
    // A teammate put away with the player beside him lets the player go, so nothing keeps
    // offering to talk to him.
    void OnDisable() override;

private:
    void Enter();
    void Exit();
    hf::Subscription enterSub_, staySub_, exitSub_;
};
