#pragma once
// Whether the player lives. Zombies read it before they bite.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class PlayerStates final : public hf::Component {
public:
    static inline bool isAlive = true;

    void Dead() { isAlive = false; }

    void Start() override;

private:
    hf::Subscription deathSub_;
};
