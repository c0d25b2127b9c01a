#pragma once
// A self-hiding element on real time, for messages shown while the game is paused (the shop, the
// menus): each time it is switched on it switches itself off `timer` seconds later.
#include "engine/core/Component.h"

class HiderRealTime final : public hf::Component {
public:
    float timer = 3.f;  // s of real time

    void OnEnable() override;

private:
    hf::Routine HideAfter();
};
