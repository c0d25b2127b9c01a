/*
 * Poses an animal by turning its parts away from the rotations they had at Start. LateUpdate reads
 * the animator's booleans, advances the two clocks and writes body, head, legs and wings afresh
 * from rest, so no error builds up over frames. The legs and wings lists must keep their size and
 * order after Start, since the rest rotations are matched to them by index.
 */
#include "game/animals/AnimalPose.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr float kPeckHz = 1.6f;
constexpr float kLookHz = 0.7f;
constexpr float kLookDegrees = 40.f;
constexpr float kFlapDegrees = 50.f;
constexpr float kFlapHz = 6.f;

glm::quat About(const glm::vec3& axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

glm::quat LocalRotation(const hf::Handle<hf::GameObject>& o) {
    // A missing part gives the identity rotation, which keeps the rest lists in step with the
    // parts.
    const auto* g = o.Get();
    return g ? g->transform().localRotation : glm::quat(1.f, 0.f, 0.f, 0.f);
}
}  // namespace

void AnimalPose::Start() {
    rest_.body = LocalRotation(body);
    rest_.head = LocalRotation(head);
    for (const auto& leg : legs) rest_.legs.push_back(LocalRotation(leg.object));
    for (const auto& wing : wings) rest_.wings.push_back(LocalRotation(wing.object));
}

bool AnimalPose::On(const std::string& name) const {
    const auto* a = animator.Get();
    // Without an animator all booleans read as off and the parts settle at rest.
    return a && !name.empty() && a->GetBool(name);
}

void AnimalPose::Place(const hf::Handle<hf::GameObject>& part, const glm::quat& rest, const glm::quat& turn) {
    // The turn is on the right, so it acts about the part's own axes at rest.
    if (auto* g = part.Get()) g->transform().localRotation = rest * turn;
}

void AnimalPose::LateUpdate() {
    const float dt = hf::Time::Current().deltaTime;
    time_ += dt;
    const bool running = On(runBool);
    const bool walking = running || On(walkBool);
    const bool sitting = On(sitBool);
    // Phase is summed rather than computed from time, so going from walk to run changes the pace
    // without a jump. At 2 Hz a 0.1 s frame adds 0.2 cycles walking and 0.4 running.
    if (walking) stride_ += dt * strideHz * (running ? 2.f : 1.f);
    // Keeps the phase in [0, 1): 1.03 becomes 0.03, the same point of the sine.
    stride_ -= std::floor(stride_);

    const glm::vec3 side(1.f, 0.f, 0.f), up(0.f, 1.f, 0.f), forward(0.f, 0.f, 1.f);
    float pitch = 0.f;  // body, positive tips the head down
    if (sitting) pitch = -sitDegrees;
    // Eating is tested last and so wins over sitting. The sine is shifted to 0..1, so the body
    // dips between 0 and peckDegrees and never leans back.
    if (On(eatBool)) pitch = peckDegrees * (0.5f + 0.5f * std::sin(time_ * kTwoPi * kPeckHz));
    Place(body, rest_.body, About(side, pitch));

    const float look = On(turnHeadBool) ? kLookDegrees * std::sin(time_ * kTwoPi * kLookHz) : 0.f;
    Place(head, rest_.head, About(up, look));

    for (std::size_t i = 0; i < legs.size(); ++i) {
        const Part& leg = legs[i];
        float swing = walking ? legSwing * std::sin((stride_ + leg.phase) * kTwoPi) : 0.f;
        // Replaces any walking swing. Front legs turn by the body's angle the other way, which
        // cancels its lean for legs the body carries.
        if (sitting) swing = leg.hind ? -hindFold : sitDegrees;
        Place(leg.object, rest_.legs[i], About(side, swing));
    }
    for (std::size_t i = 0; i < wings.size(); ++i) {
        const float flap = running ? kFlapDegrees * (0.5f + 0.5f * std::sin(time_ * kTwoPi * kFlapHz)) : 0.f;
        // Even and odd wings mirror each other, so the list must alternate sides.
        Place(wings[i].object, rest_.wings[i], About(forward, i % 2 == 0 ? flap : -flap));
    }
}
