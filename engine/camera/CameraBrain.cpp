/*
 * Each LateUpdate brings the virtual cameras up to date, compares the live one with the last, and
 * writes either its state or a blend toward it to this object. The previous output is kept,
 * because an interrupted blend has to start from what was last shown.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace hf {
namespace {

// Flat at both ends: 0.25 gives about 0.16 and 0.5 gives 0.5.
float EaseInOut(float t) { return t * t * (3.f - 2.f * t); }

}  // namespace

void CameraBrain::LateUpdate() {
    const float dt = useUnscaledTime ? Time::Current().unscaledDeltaTime : Time::Current().deltaTime;
    for (auto* c : VirtualCamera::Enabled()) c->UpdateState(dt);

    VirtualCamera* live = VirtualCamera::Live();
    if (!live) return;
    if (live != active_.Get()) {
        const float blend = live->blendIn >= 0.f ? live->blendIn : defaultBlend;
        if (hasOutput_ && blend > 0.f) {
            // In mid-blend, or with the old camera destroyed, no camera holds the current view, so
            // the last output is frozen as the start.
            if (isBlending() || !active_) {
                from_.Reset();
                fromState_ = output_;
            } else {
                from_ = active_;
            }
            blendDuration_ = blend;
            blendElapsed_ = 0.f;
        } else {
            // A zero duration makes isBlending() false, which also keeps the division below from
            // meeting a zero.
            blendDuration_ = 0.f;
        }
        active_.Reset(live);
    } else if (isBlending()) {
        blendElapsed_ += dt;
    }

    if (isBlending()) {
        // Kept up to date so a camera destroyed mid-blend leaves its last view behind.
        if (auto* from = from_.Get()) fromState_ = from->state();
        output_ = CameraState::Lerp(fromState_, live->state(), EaseInOut(blendElapsed_ / blendDuration_));
    } else {
        output_ = live->state();
    }
    hasOutput_ = true;
    transform().SetPosition(output_.position);
    transform().SetRotation(output_.rotation);
    if (auto* camera = gameObject().GetComponent<Camera>()) camera->fieldOfView = output_.fieldOfView;
}

}  // namespace hf
