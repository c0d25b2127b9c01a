#pragma once
// The kinds of tween the game uses. Each belongs to the object it animates, and to the component
// that holds the value when that is not the transform.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hf {
class CanvasGroup;
class Image;
}  // namespace hf

namespace hf::Tweens {

// To a world position, or a position in the parent's frame.
Tween Move(Transform& target, const glm::vec3& to, float duration, TweenOptions options = {});
Tween MoveLocal(Transform& target, const glm::vec3& to, float duration, TweenOptions options = {});

// To a world rotation, or one in the parent's frame, the short way round. Euler goals are in
// degrees, as Transform takes them; a goal more than half a turn away is reached going the other way.
Tween Rotate(Transform& target, const glm::quat& to, float duration, TweenOptions options = {});
Tween Rotate(Transform& target, const glm::vec3& eulerDegrees, float duration, TweenOptions options = {});
Tween RotateLocal(Transform& target, const glm::quat& to, float duration, TweenOptions options = {});
Tween RotateLocal(Transform& target, const glm::vec3& eulerDegrees, float duration, TweenOptions options = {});

// The local scale, per axis or the same on all three.
Tween Scale(Transform& target, const glm::vec3& to, float duration, TweenOptions options = {});
Tween Scale(Transform& target, float to, float duration, TweenOptions options = {});

// An image's fill amount, or a canvas group's alpha; both stay within 0..1 whatever the ease does.
Tween Fill(Image& target, float to, float duration, TweenOptions options = {});
Tween Fade(CanvasGroup& target, float to, float duration, TweenOptions options = {});

// Jitters the local position about where it is when the shake begins and comes back there at the
// end. `strength` m is the largest offset; `vibrato` the direction changes per second (at least
// two in all); each change heads back the way the last one came, turned by up to `randomness`
// degrees (0 swings along one line, 180 is fully random); with `fadeOut` the offsets shrink
// linearly to nothing. Directions are drawn from hf::Random when the shake is made.
Tween ShakeLocalPosition(Transform& target, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut, TweenOptions options = {});

// Any other value: `begin` runs once the delay is over, reads the start value and returns the
// step that sets the value for an eased progress 0..1. On a component, the tween also ends when
// the component is destroyed before its object.
Tween Custom(GameObject& target, float duration, std::function<std::function<void(float)>()> begin,
             TweenOptions options = {});
Tween Custom(Component& target, float duration, std::function<std::function<void(float)>()> begin,
             TweenOptions options = {});

// An empty sequence, running from the next tween update: append to it in this frame.
TweenSequence Sequence(SequenceOptions options = {});

}  // namespace hf::Tweens
