#pragma once
// Points at the vegetable it sits on from Init until the vegetable is taken, which tells whoever
// waits on the pointer (the tutorial's next step). A pooled vegetable keeps it, idle, between
// the times it is pointed at.
#include "engine/core/Event.h"
#include "game/ui/pointers/Pointer.h"

class VegetableItemPointer final : public Pointer {
public:
    void Init() override;
    void DestroyPointer() override;

    void OnDestroy() override;

private:
    hf::Subscription takeSub_;
    bool pointing_ = false;
};
