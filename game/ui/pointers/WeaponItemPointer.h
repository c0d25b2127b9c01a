#pragma once
// Points at the weapon item it sits on from Init until the item is taken, which tells whoever
// waits on the pointer.
#include "engine/core/Event.h"
#include "game/ui/pointers/Pointer.h"

class WeaponItemPointer final : public Pointer {
public:
    void Init() override;
    void DestroyPointer() override;

    void OnDestroy() override;

private:
    hf::Subscription takeSub_;
};
