#pragma once
#include "engine/core/Component.h"

// Keeps its object alive across scene loads.
class DontDestroyer final : public hf::Component {
public:
    void Awake() override;
};
