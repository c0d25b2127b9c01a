/*
 * Animates an item through a chain of tweens: Start launches Float, whose finished rise calls
 * Spin, and Spin calls itself again after each turn. _isDestroyed is checked before each new
 * stage.
 */
#include "game/survival/RotatingItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/quaternion.hpp>

namespace Utility {

void RotatingItem::Start() {
    _positionY = transform().position().y;
    StartRoutine(Float());
}

void RotatingItem::OnDestroy() {
    _isDestroyed = true;
    spin_.Kill();
}

hf::Routine RotatingItem::Float() {
    co_await hf::WaitSeconds(static_cast<float>(Delay) / 1000.f);
    if (_isDestroyed) co_return;
    // A kinematic body is no longer moved by gravity or contacts, which would work against the
    // tweens.
    if (auto* body = _rigidbody.Get()) body->isKinematic = true;
    glm::vec3 target = transform().position();
    // The height comes from Start: 1.0 becomes 1.7 with the default offset, or stays 1.0 when
    // placed manually.
    target.y = _isPlacedManually ? _positionY : _positionY + _positionOffsetY;
    upright_ = hf::Tweens::Rotate(transform(), glm::quat(1.f, 0.f, 0.f, 0.f), _duration, {.ease = hf::Ease::OutCubic});
    rise_ = hf::Tweens::Move(transform(), target, _duration, {.ease = hf::Ease::InOutCubic, .onComplete = [this] {
                                 if (!_isDestroyed) Spin();
                             }});
}

void RotatingItem::Spin() {
    if (_durationRotate <= 0.f) return;  // a turn in no time would only ever restart
    // Normalising a zero vector would give NaN, so a zero axis falls back to straight up.
    const glm::vec3 axis = glm::length(_rotationAxis) > 0.f ? glm::normalize(_rotationAxis) : glm::vec3(0.f, 1.f, 0.f);
    spin_ = hf::Tweens::Custom(
        *this, _durationRotate,
        [this, axis] {
            // Each turn builds on this rotation; at t = 1 the angle is a full circle, so the next
            // turn joins without a jump.
            const glm::quat start = transform().rotation();
            return std::function<void(float)>([this, axis, start](float t) {
                transform().SetRotation(glm::angleAxis(glm::two_pi<float>() * t, axis) * start);
            });
        },
        {.ease = hf::Ease::Linear, .onComplete = [this] {
             if (!_isDestroyed) Spin();
         }});
}

}  // namespace Utility
