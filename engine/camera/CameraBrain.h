#pragma once
// Sits on the real camera (engine/render Camera) and, each LateUpdate, updates every enabled
// virtual camera, picks the live one and puts its object (and the Camera's field of view) where
// that one says. When the live camera changes it blends position, rotation and field of view over
// the new camera's blendIn (or defaultBlend), eased in and out; a change in the middle of a blend
// starts the next one from wherever the view is then.
#include "engine/camera/CameraState.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"

namespace hf {

class CameraBrain final : public Component {
public:
    float defaultBlend = 1.f;      // s; 0 cuts
    bool useUnscaledTime = false;  // blend and damp on real time, so they go on while paused

    VirtualCamera* activeCamera() const { return active_.Get(); }
    bool isBlending() const { return blendDuration_ > 0.f && blendElapsed_ < blendDuration_; }
    const CameraState& state() const { return output_; }

private:
    void LateUpdate() override;

    Handle<VirtualCamera> active_;
    Handle<VirtualCamera> from_;  // blending out of this one while it lives...
    CameraState fromState_;       // ...whose view this follows; else out of this frozen one
    float blendDuration_ = 0.f;   // s
    float blendElapsed_ = 0.f;    // s
    CameraState output_;
    bool hasOutput_ = false;
};

}  // namespace hf
