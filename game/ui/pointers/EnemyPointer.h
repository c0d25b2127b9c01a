#pragma once
// Points at the zombie it sits on while it is out and alive. A pooled zombie is pointed at again
// each time it comes out; its death lets the icon go without telling anyone.
#include "engine/core/Event.h"
#include "game/ui/pointers/Pointer.h"

class EnemyPointer final : public Pointer {
public:
    void DestroyPointer() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    hf::Subscription deathSub_;
};
