#pragma once
// The speed-up course: once the shop course is over, every close of the shop shows the speed-time
// button with the finger on it and a word of explanation, until the button is pressed once.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace hf {
class Button;
class GameObject;
}  // namespace hf
class Finger;

class EducationSpeedUpManager final : public hf::Component {
public:
    hf::Handle<Finger> finger;
    hf::Handle<hf::Button> speedUpButton;
    hf::Handle<hf::GameObject> message;
    glm::vec2 startpos{0.f};
    float moveDuration = 1.f;

    void ShowSpeedUpEducation();
    void EducationFinish();

    void Awake() override;
    void Start() override;

private:
    bool pointing_ = false;
    hf::Subscription showSub_, pressSub_;
    hf::DebugState state_;
};
