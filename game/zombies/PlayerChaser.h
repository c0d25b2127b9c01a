#pragma once
// A bare chaser for trying out levels: it sets off after a moment and heads for wherever the
// player was, looking again every few seconds.
#include "engine/core/Component.h"

namespace hf {
class Animator;
class NavMeshAgent;
}  // namespace hf

class PlayerChaser final : public hf::Component {
public:
    static constexpr int MaxWaitSeconds = 4;

    hf::NavMeshAgent* agent = nullptr;
    hf::Animator* anim = nullptr;

    // Starts the chase over.
    void Go();

    void Start() override;

private:
    hf::Routine Chase();
    hf::RoutineId routine_ = 0;
};
