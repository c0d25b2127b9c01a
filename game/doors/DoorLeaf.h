#pragma once
// Swings a door's leaf about its hinge toward open or shut, as its animator's "Open" says.
#include "engine/core/Component.h"

namespace hf {
class Animator;
}

class DoorLeaf final : public hf::Component {
public:
    hf::Animator* animator = nullptr;
    float openAngle = 100.f;   // degrees about +Y
    float swingSpeed = 120.f;  // degrees per second
    float angle = 0.f;

private:
    void Update() override;
};
