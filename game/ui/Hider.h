#pragma once
// A self-hiding element: each time it is switched on it switches itself off again `timer`
// seconds of game time later, so a banner or mark never outlives its moment.
#include "engine/core/Component.h"

class Hider final : public hf::Component {
public:
    float timer = 3.f;  // s of game time

    void Hide();

    void OnEnable() override;

private:
    hf::Routine HideAfter();
};
