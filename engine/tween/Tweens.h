#pragma once
// The kinds of tween the game uses. Each is made on a Transform and belongs to its object.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace hf::Tweens {

// To a world position, or a position in the parent's frame.
Tween Move(Transform& target, const glm::vec3& to, float duration, TweenOptions options = {});
Tween MoveLocal(Transform& target, const glm::vec3& to, float duration, TweenOptions options = {});

// Jitters the local position about where it is when the shake begins and comes back there at the
// end. `strength` m is the largest offset; `vibrato` the direction changes per second (at least
// two in all); each change heads back the way the last one came, turned by up to `randomness`
// degrees (0 swings along one line, 180 is fully random); with `fadeOut` the offsets shrink
// linearly to nothing. Directions are drawn from hf::Random when the shake is made.
Tween ShakeLocalPosition(Transform& target, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut, TweenOptions options = {});

// Any other value: `begin` runs once the delay is over, reads the start value and returns the
// step that sets the value for an eased progress 0..1.
Tween Custom(GameObject& target, float duration, std::function<std::function<void(float)>()> begin,
             TweenOptions options = {});

}  // namespace hf::Tweens
