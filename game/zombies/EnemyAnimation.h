#pragma once
// The one place that sets a zombie's animator parameters, from the zombie's signals.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace hf {
class Animator;
}
class Enemy;

class EnemyAnimation final : public hf::Component {
public:
    hf::Animator* anim = nullptr;  // of the body model in use
    Enemy* enemy = nullptr;

    void Awake() override;

private:
    void Locomotion(bool biting, bool run, bool walk, bool idle);
    hf::Subscription walkSub_, runSub_, stopSub_, bitingSub_, attackSub_, damageSub_, deathSub_;
};
