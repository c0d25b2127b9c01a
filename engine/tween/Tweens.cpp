/*
 * Makes tweens by packing a target, a duration and a begin closure into a shared state and handing
 * it to the TweenSystem. Nothing is read from the target until the system calls begin, once the
 * delay is over; begin captures the start value and returns the step that writes the value for
 * each eased progress. With no system alive, begin and the final step run before the function
 * returns. Closures hold raw pointers, and the handles in the state end the tween before a dead
 * target would be touched.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace hf::Tweens {
namespace {

glm::vec3 RandomDirection() {
    // Uniform on the sphere: a uniform height and a uniform angle round the axis.
    const float y = Random::Range(-1.f, 1.f);
    const float a = Random::Range(0.f, 6.2831853f);
    // For y = 0.6 the ring at that height has radius 0.8; the max keeps rounding from putting a
    // negative number under the root.
    const float r = std::sqrt(std::max(0.f, 1.f - y * y));
    return {r * std::cos(a), y, r * std::sin(a)};
}

// A unit vector at right angles to `v`, in a random direction round it.
glm::vec3 RandomPerpendicular(const glm::vec3& v) {
    // The cross product of near-parallel vectors is almost zero and cannot be normalized, so a `v`
    // close to the y axis is crossed with x instead.
    const glm::vec3 helper = std::abs(v.y) < 0.9f ? glm::vec3(0.f, 1.f, 0.f) : glm::vec3(1.f, 0.f, 0.f);
    const glm::vec3 a = glm::normalize(glm::cross(v, helper));
    // Already of unit length, as long as `v` is a unit vector.
    const glm::vec3 b = glm::cross(v, a);
    const float angle = Random::Range(0.f, 6.2831853f);
    return a * std::cos(angle) + b * std::sin(angle);
}

std::shared_ptr<detail::TweenState> MakeState(GameObject& target, float duration,
                                              std::function<std::function<void(float)>()> begin, TweenOptions options) {
    auto state = std::make_shared<detail::TweenState>();
    state->target = &target;
    // A negative duration becomes 0, which Seek takes as progress 1: the goal is set in the first
    // update after the delay.
    state->duration = std::max(0.f, duration);
    state->options = std::move(options);
    state->begin = std::move(begin);
    return state;
}

}  // namespace

Tween Custom(GameObject& target, float duration, std::function<std::function<void(float)>()> begin,
             TweenOptions options) {
    return TweenSystem::Start(MakeState(target, duration, std::move(begin), std::move(options)));
}

Tween Custom(Component& target, float duration, std::function<std::function<void(float)>()> begin,
             TweenOptions options) {
    auto state = MakeState(target.gameObject(), duration, std::move(begin), std::move(options));
    // Set before Start, so the tween also ends when the component is destroyed while its object
    // lives on.
    state->component = Handle<Component>(&target);
    return TweenSystem::Start(std::move(state));
}

TweenSequence Sequence(SequenceOptions options) {
    auto state = std::make_shared<detail::SequenceState>();
    // Kept apart from the handle, which is null both when no owner was given and when the owner
    // has died. It has to be read before the options are moved away.
    state->owned = options.owner.Get() != nullptr;
    // A delay of 0.5 starts the clock at -0.5, so entries placed at 0 wait until it is used up.
    state->time = -std::max(0.f, options.delay);
    state->options = std::move(options);
    TweenSystem::Run(state);
    return TweenSequence(std::move(state));
}

Tween Move(Transform& target, const glm::vec3& to, float duration, TweenOptions options) {
    Transform* t = &target;
    return Custom(target.gameObject(), duration, [t, to] {
        const glm::vec3 from = t->position();
        // An eased progress above 1 carries on past the goal: from 0 to 10, 1.1 gives 11.
        return std::function<void(float)>([t, from, to](float p) { t->SetPosition(glm::mix(from, to, p)); });
    }, std::move(options));
}

Tween MoveLocal(Transform& target, const glm::vec3& to, float duration, TweenOptions options) {
    Transform* t = &target;
    return Custom(target.gameObject(), duration, [t, to] {
        const glm::vec3 from = t->localPosition;
        return std::function<void(float)>([t, from, to](float p) { t->localPosition = glm::mix(from, to, p); });
    }, std::move(options));
}

Tween Rotate(Transform& target, const glm::quat& to, float duration, TweenOptions options) {
    Transform* t = &target;
    return Custom(target.gameObject(), duration, [t, to] {
        const glm::quat from = t->rotation();
        // glm's slerp goes the short way round: of q and -q (the same turn) it heads for the nearer.
        return std::function<void(float)>([t, from, to](float p) { t->SetRotation(glm::slerp(from, to, p)); });
    }, std::move(options));
}

// The angles become one orientation first, so whole turns are lost: from 0, a goal of 270 degrees
// about one axis turns 90 the other way, and 360 does not turn at all.
Tween Rotate(Transform& target, const glm::vec3& eulerDegrees, float duration, TweenOptions options) {
    return Rotate(target, Transform::FromEuler(eulerDegrees), duration, std::move(options));
}

Tween RotateLocal(Transform& target, const glm::quat& to, float duration, TweenOptions options) {
    Transform* t = &target;
    return Custom(target.gameObject(), duration, [t, to] {
        const glm::quat from = t->localRotation;
        // Slerp falls back to a plain mix for nearly equal rotations, which can leave the length
        // slightly off 1.
        return std::function<void(float)>(
            [t, from, to](float p) { t->localRotation = glm::normalize(glm::slerp(from, to, p)); });
    }, std::move(options));
}

Tween RotateLocal(Transform& target, const glm::vec3& eulerDegrees, float duration, TweenOptions options) {
    return RotateLocal(target, Transform::FromEuler(eulerDegrees), duration, std::move(options));
}

Tween Scale(Transform& target, const glm::vec3& to, float duration, TweenOptions options) {
    Transform* t = &target;
    return Custom(target.gameObject(), duration, [t, to] {
        const glm::vec3 from = t->localScale;
        return std::function<void(float)>([t, from, to](float p) { t->localScale = glm::mix(from, to, p); });
    }, std::move(options));
}

Tween Scale(Transform& target, float to, float duration, TweenOptions options) {
    return Scale(target, glm::vec3(to), duration, std::move(options));
}

Tween Fill(Image& target, float to, float duration, TweenOptions options) {
    Image* image = &target;
    to = std::clamp(to, 0.f, 1.f);
    return Custom(target, duration, [image, to] {
        const float from = image->fillAmount;
        // Clamped at each step as well as at the goal: from 0.2 to 1, an overshoot to 1.1 would
        // give 1.08.
        return std::function<void(float)>(
            [image, from, to](float p) { image->fillAmount = std::clamp(std::lerp(from, to, p), 0.f, 1.f); });
    }, std::move(options));
}

Tween Fade(CanvasGroup& target, float to, float duration, TweenOptions options) {
    CanvasGroup* group = &target;
    to = std::clamp(to, 0.f, 1.f);
    return Custom(target, duration, [group, to] {
        const float from = group->alpha;
        return std::function<void(float)>(
            [group, from, to](float p) { group->alpha = std::clamp(std::lerp(from, to, p), 0.f, 1.f); });
    }, std::move(options));
}

Tween ShakeLocalPosition(Transform& target, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut, TweenOptions options) {
    // `vibrato` counts segments per second: 10 over 0.5 s gives 5. At least two are needed, one to
    // go out and one to come back.
    const int segments = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    // Offsets at the end of each segment; the last one is back at the start.
    std::vector<glm::vec3> offsets(static_cast<std::size_t>(segments), glm::vec3(0.f));
    const float maxTurn = glm::radians(std::clamp(randomness, 0.f, 180.f));
    glm::vec3 direction = RandomDirection();
    for (int i = 0; i + 1 < segments; ++i) {
        if (i > 0) {
            const float turn = Random::Range(-maxTurn, maxTurn);
            // Each swing heads back the opposite way, tilted by up to `maxTurn`; with a randomness
            // of 0 the shake stays on one line.
            direction = glm::normalize(glm::angleAxis(turn, RandomPerpendicular(direction)) * -direction);
        }
        // With 5 segments the swings have strengths 1, 0.8, 0.6 and 0.4, and the last segment
        // returns to 0.
        const float fade = fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.f;
        offsets[static_cast<std::size_t>(i)] = direction * strength * fade;
    }
    Transform* t = &target;
    return Custom(target.gameObject(), duration, [t, offsets = std::move(offsets), segments] {
        // Every step writes an absolute position from this origin, so other changes to
        // localPosition during the shake are overwritten.
        const glm::vec3 origin = t->localPosition;
        return std::function<void(float)>([t, origin, offsets, segments](float p) {
            const float s = p * static_cast<float>(segments);
            // With 5 segments, progress 0.5 gives s = 2.5: halfway from offset 1 to offset 2. At
            // progress 1, s is 5, one past the end, so k stays at 4 and the mix reaches the last
            // offset, zero.
            const int k = std::min(segments - 1, static_cast<int>(s));
            const glm::vec3 from = k > 0 ? offsets[static_cast<std::size_t>(k - 1)] : glm::vec3(0.f);
            t->localPosition = origin + glm::mix(from, offsets[static_cast<std::size_t>(k)], s - static_cast<float>(k));
        });
    }, std::move(options));
}

}  // namespace hf::Tweens
