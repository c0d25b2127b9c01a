#pragma once
// A reward item at the collection point: a moment after it lands it stops being a physical body,
// rises to float above where it landed, turns upright, and then spins for as long as it lies there.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace hf {
class Rigidbody;
}

namespace Utility {

class RotatingItem final : public hf::Component {
public:
    static constexpr int Delay = 500;  // ms on the ground before it rises

    float _durationRotate = 2.f;   // s per full turn
    float _positionOffsetY = 0.7f; // m above where it landed
    float _duration = 1.5f;        // s to rise and turn upright
    bool _isPlacedManually = false; // set where it stands: it floats at its own height
    glm::vec3 _rotationAxis{0.f, 1.f, 0.f};
    hf::Handle<hf::Rigidbody> _rigidbody;

    void Start() override;
    void OnDestroy() override;

private:
    hf::Routine Float();
    void Spin();

    hf::Tween rise_, upright_, spin_;
    bool _isDestroyed = false;
    float _positionY = 0.f;
};

}  // namespace Utility
