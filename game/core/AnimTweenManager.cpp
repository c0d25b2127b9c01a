/*
 * Builds short scale and move tweens on a transform and hands them back to the caller. The two
 * shakes are sequences whose second step begins when the first ends, and both settle at a width
 * and height of 1, whatever the scale was before.
 */
#include "game/core/AnimTweenManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace AnimTweenManager {

hf::TweenSequence DoScaleShake(hf::Transform& transform, float scale, float time) {
    hf::TweenSequence s = hf::Tweens::Sequence({.clock = hf::TweenClock::Real, .owner = &transform.gameObject()});
    s.Append(hf::Tweens::Scale(transform, scale, time, {.ease = hf::Ease::OutElastic}));
    s.Append(hf::Tweens::Scale(transform, 1.f, time));
    return s;
}

hf::TweenSequence DoScaleShakeY(hf::Transform& transform, float scale, float time) {
    const float half = time / 2.f;
    // Only the depth is kept from the start. With scale 0.8 and time 0.4, the part goes to 1.6
    // wide and 0.8 high in 0.2 s, then back in another 0.2 s.
    const glm::vec3 start = transform.localScale;
    hf::TweenSequence s = hf::Tweens::Sequence({.owner = &transform.gameObject()});
    s.Append(hf::Tweens::Scale(transform, glm::vec3{2.f * scale, scale, start.z}, half));
    s.Append(hf::Tweens::Scale(transform, glm::vec3{1.f, 1.f, start.z}, half));
    return s;
}

hf::Tween DoMoveToPoint(hf::Transform& transform, const glm::vec3& end, float time, std::function<void()> onComplete) {
    return hf::Tweens::Move(transform, end, time, {.ease = hf::Ease::Linear, .onComplete = std::move(onComplete)});
}

}  // namespace AnimTweenManager
