#pragma once
// Moves the primitive parts of an animal from its Animator's booleans each LateUpdate: legs
// swing while it walks or runs, wings flap as it runs, the body tips down to peck or back to
// sit, the head looks about. Driven by game time, so a paused game holds the pose.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace hf {
class Animator;
class GameObject;
}  // namespace hf

class AnimalPose final : public hf::Component {
public:
    struct Part {
        hf::Handle<hf::GameObject> object;
        float phase = 0.f;  // of a step cycle, [0, 1): opposite legs half a cycle apart
        bool hind = false;  // folds forward when the animal sits
    };

    hf::Handle<hf::Animator> animator;
    hf::Handle<hf::GameObject> body, head;
    std::vector<Part> legs, wings;
    // Booleans read from the animator; an empty name is never on.
    std::string walkBool, runBool, sitBool, eatBool, turnHeadBool;

    float strideHz = 2.f;       // step cycles per s at a walk; twice as many running
    float legSwing = 30.f;      // degrees each way
    float peckDegrees = 35.f;   // the body tips forward this far at the bottom of a peck
    float sitDegrees = 28.f;    // the body leans back this far seated
    float hindFold = 70.f;      // degrees the hind legs fold forward seated

    void Start() override;

private:
    void LateUpdate() override;
    bool On(const std::string& name) const;
    void Place(const hf::Handle<hf::GameObject>& part, const glm::quat& rest, const glm::quat& turn);

    struct Rest {
        glm::quat body{1.f, 0.f, 0.f, 0.f}, head{1.f, 0.f, 0.f, 0.f};
        std::vector<glm::quat> legs, wings;
    } rest_;
    float time_ = 0.f;
    float stride_ = 0.f;  // cycles
};
