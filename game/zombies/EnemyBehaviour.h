#pragma once
// One of a zombie's four behaviours. Enemy::InitBehaivour starts and stops them; a dead zombie's
// behaviour switches its navigation agent off.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Enemy;
class NavAgent;

class EnemyBehaviour : public hf::Component {
public:
    Enemy* enemy = nullptr;
    NavAgent* navAgent = nullptr;

    virtual void Init() = 0;
    virtual void DeInit() = 0;
    virtual const char* Name() const = 0;

    void Awake() override;

private:
    hf::Subscription deathSub_;
};
