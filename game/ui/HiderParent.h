#pragma once
// A self-hiding element that leaves its parent as it goes: shown under something that moves or
// is taken back (a pooled object, a carried item), it hides where it is and stays clear of it.
#include "engine/core/Component.h"

class HiderParent final : public hf::Component {
public:
    float timer = 3.f;  // s of game time

    void Hide();

    void OnEnable() override;

private:
    hf::Routine HideAfter();
};
