#pragma once
#include "engine/core/Component.h"

// Gives its object's renderer a property block of its own, so per-object settings can be set
// on it later without touching the shared material.
class GpuInstancingEnabler final : public hf::Component {
public:
    void Awake() override;
};
