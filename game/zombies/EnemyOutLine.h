#pragma once
// The highlight switch on a zombie's body collider, worked by the highlight volume; a dead zombie
// is not highlighted again until it next comes into play.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Enemy;
class ZombieModel;

class EnemyOutLine final : public hf::Component {
public:
    ZombieModel* zombieModel = nullptr;
    bool isneed = true;
    Enemy* enemy = nullptr;

    void Indicate();
    void StopIndicate();
    void DontneedIndicate();

    void Awake() override;
    void OnEnable() override { isneed = true; }

private:
    void Show(bool on);
    hf::Subscription deathSub_;
};
