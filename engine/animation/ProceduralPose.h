#pragma once
// Drives a primitive character's parts from the Animator on the same object, each LateUpdate.
// Every layer with weight above 0 poses the parts its clip's motion moves (upper layers over the
// lower ones, cross-fades blended); then the arms turn onto the look-at target by as much as
// aiming motions show, each hand with an IK weight reaches for its IK position, and the head
// turns to the look-at target. The pose depends only on the animator's states and times, so a paused game
// holds it still.
//
// Body carries the other parts whether they hang under it or beside it (same parent): when the
// body falls, a sibling head falls with it.
#include "engine/animation/Pose.h"
#include "engine/core/Component.h"

#include <array>
#include <functional>
#include <map>
#include <string>

namespace hf {

class Animator;

class ProceduralPose final : public Component {
public:
    // Looked up among the object's descendants by Rebind.
    std::array<std::string, kBoneCount> boneNames{"Body", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg", "WeaponHand"};
    // Which motion each clip name plays, as the game names them; a clip named nowhere here leaves
    // the parts to the layers beneath.
    std::map<std::string, PoseMotion, std::less<>> motions;
    float lyingHeight = 0.15f;  // m above the rig's origin for the Body when down
    float maxHeadTurn = 70.f;   // degrees the look-at may turn the head away from the body's pose

    // Finds the parts and takes their present local poses as the rest pose; Start calls it.
    void Rebind();
    Transform* bone(Bone b) const;

private:
    void Start() override;
    void LateUpdate() override;
    Pose LayerPose(const Animator& animator, int layer, float& aimShare) const;
    void Apply(const Pose& pose);

    // A pool that hands the figure out again ends the handles; the parts found once are found
    // again by name, keeping their rest pose.
    void FindLostParts();

    std::array<Handle<GameObject>, kBoneCount> bones_;
    std::array<bool, kBoneCount> found_{};
    std::array<glm::vec3, kBoneCount> restPosition_{};
    std::array<glm::quat, kBoneCount> restRotation_{};
};

}  // namespace hf
