#pragma once
// What the player asks for this frame: a movement direction from the on-screen joystick (or the
// keys, or a gamepad's left stick), a look drag from free fingers on the screen (or the mouse
// with a locked cursor, or the right stick), and the sprint, crouch, jump and aim flags.
// It goes quiet at death and while an advertisement covers the screen.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/player/PlayerData.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace hf {
class Slider;
}

class PlayerInput final : public hf::Component {
public:
    static constexpr const char* SensKey = "Sens";
    static constexpr float DefaultSensitivity = 6.f;
    static constexpr float SprintThreshold = 0.7f;  // joystick push beyond which the player sprints

    glm::vec2 move{0.f};
    // This frame's look drag times the sensitivity, y up. It is cleared before the next frame's
    // input is read, so the view has used it by then.
    glm::vec2 look{0.f};
    bool jump = false;
    bool sprint = false;
    bool crouch = false;
    bool aim = false;
    float invertX = 1.f, invertY = -1.f;
    bool m_InvertX = false, m_InvertY = true;
    bool isActive = true;
    int m_TouchLimit = 10;
    TouchDetectMode m_TouchDetectMode = TouchDetectMode::FirstTouch;
    std::vector<std::string> m_AvailableTouchesId;  // finger ids of the look touches, oldest first
    glm::vec2 m_Sensitivity{DefaultSensitivity};
    hf::Handle<hf::Slider> sensSlider;
    float gamepadLookSpeed = 12.f;

    void Configure(const InputData& data);

    // The joystick's values, or the direction of the movement keys while any is held.
    glm::vec2 Input_Movement() const;
    void Activate() { isActive = true; }
    void Deactivate() { isActive = false; }
    void StopControl();
    // The settings slider: it shows the sensitivity and, when moved, sets and keeps it.
    void UseSensSlider(hf::Slider* slider);
    // Takes the slider's value as the sensitivity.
    void ChangeValue();
    void SaveSens();
    // 0 follows every look touch, 1 the newest, 2 the oldest.
    void SetMode(int v);
    void OnChangeSettings();

    void Start() override;
    void Update() override;

private:
    void ReadTouches();
    bool Steers(const std::string& id) const;
    // Adds a drag measured y-up, after inversion and sensitivity.
    void AddLook(glm::vec2 upwardDelta);

    bool stoppedByAd_ = false;  // an ad took the controls, and its end gives them back
    hf::Subscription deathSub_, adSub_, sliderSub_;
};
