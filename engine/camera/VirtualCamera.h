#pragma once
// A camera placement that is not itself rendered: the CameraBrain on the real camera follows the
// live one (the enabled virtual camera with the highest priority; among equals the one enabled
// last). A virtual camera with no follow target stays where its transform is; with one it is
// carried along (Offset) or sits behind the target's shoulder along the target's forward
// (ThirdPerson, where the target is usually a pivot the player turns with the look input). With a
// look-at target it turns so the target sits at `screenPosition`. Each brain update writes the
// result into the virtual camera's own transform as well.
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/physics/Physics.h"

#include <cstdint>
#include <vector>

namespace hf {

class VirtualCamera final : public Component {
public:
    enum class FollowMode { Offset, ThirdPerson };

    int priority = 10;
    float fieldOfView = 60.f;  // degrees, vertical
    float blendIn = -1.f;      // s of blend when this camera goes live; negative: the brain's default

    Handle<GameObject> follow;
    FollowMode followMode = FollowMode::Offset;
    glm::vec3 followOffset{0.f, 2.f, -4.f};  // m from the target (Offset)
    bool offsetInTargetYaw = true;           // turn followOffset with the target's heading (Offset)
    glm::vec3 shoulderOffset{0.5f, 0.4f, 0.f};  // m in the target's frame (ThirdPerson)
    float cameraDistance = 3.f;                 // m behind the shoulder (ThirdPerson)
    float followDamping = 0.f;  // s for the camera to close 63% of a gap; 0 keeps it exactly in place
    // ThirdPerson: pulls the camera in front of whatever lies between the shoulder and it.
    // Colliders of the follow target's own hierarchy are ignored, and triggers always are.
    bool avoidObstacles = false;
    float cameraRadius = 0.2f;  // m kept clear of an obstacle
    std::uint32_t obstacleLayers = kAllLayers;

    Handle<GameObject> lookAt;
    glm::vec2 screenPosition{0.5f, 0.5f};  // 0 to 1 across and down the screen; (0.5, 0.5) centres
    float lookAtDamping = 0.f;             // s, like followDamping

    const CameraState& state() const { return state_; }
    // Moves toward the targets by `dt` seconds of damping; the first update after the camera is
    // enabled jumps straight there. The brain calls it for every enabled camera once a frame.
    void UpdateState(float dt);

    // Puts this camera ahead of the others of its priority, as enabling it last would.
    void Prioritize();
    static VirtualCamera* Live();
    static const std::vector<VirtualCamera*>& Enabled();

private:
    void OnEnable() override;
    void OnDisable() override;
    glm::vec3 FollowPosition(const Transform& target) const;
    glm::vec3 AvoidObstacles(const Transform& target, const glm::vec3& wanted) const;
    glm::quat Framing(const glm::vec3& from, const glm::vec3& target) const;

    CameraState state_;
    glm::vec3 followed_{0.f};  // damped follow position, before obstacles pull it in
    bool valid_ = false;
    std::uint64_t order_ = 0;
    mutable std::vector<RaycastHit> obstacleHits_;  // kept from frame to frame
};

}  // namespace hf
