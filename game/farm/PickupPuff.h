#pragma once
// A pick-up effect that swells, then hides itself so its manager can play it again.
#include "engine/core/Component.h"

class PickupPuff final : public hf::Component {
public:
    static constexpr float Lifetime = 0.45f;  // s of game time

    void OnEnable() override;

private:
    hf::Routine Play();
};
