/*
 * Gathers keys, mouse, touches, joystick and gamepad into one set of move, look and button values.
 * Update clears look first, then the sources add their share through AddLook, which applies
 * inversion and sensitivity. Death and ads switch the controls off through isActive. The
 * sensitivity lives in the preference store and follows the slider, if there is one.
 */
#include "game/player/PlayerInput.h"

#include "engine/input/Input.h"
#include "engine/services/AdService.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "game/core/SaveData.h"
#include "game/player/PlayerHealth.h"

#include <algorithm>

void PlayerInput::Configure(const InputData& data) {
    m_TouchLimit = data.touchLimit;
    m_TouchDetectMode = data.touchDetectMode;
    gamepadLookSpeed = data.gamepadLookSpeed;
}

void PlayerInput::Start() {
    isActive = true;
    deathSub_ = PlayerHealth::onDeath.Subscribe([this] { Deactivate(); });
    // A dismissed rewarded ad never completes, so its close gives the controls back too.
    adSub_ = hf::AdService::onAdEvent.Subscribe([this](hf::AdKind, hf::AdEvent event) {
        if (event == hf::AdEvent::Shown) {
            // Controls that are already off, after death for instance, are not marked, so closing
            // the ad doesn't bring them back.
            if (!isActive) return;
            StopControl();
            stoppedByAd_ = true;
        } else if (stoppedByAd_) {
            stoppedByAd_ = false;
            Activate();
        }
    });
    m_InvertX = false;
    m_InvertY = true;
    // The sensitivity is a device setting, kept outside the saved game.
    hf::PreferenceStore& store = SaveData::Store();
    if (!store.Has(SensKey)) store.SetFloat(SensKey, DefaultSensitivity);
    m_Sensitivity = glm::vec2(store.GetFloat(SensKey, DefaultSensitivity));
    UseSensSlider(sensSlider.Get());
    OnChangeSettings();
}

void PlayerInput::UseSensSlider(hf::Slider* slider) {
    sensSlider = slider;
    // The old slider's subscription goes first, so only the current one can change the
    // sensitivity; null just detaches.
    sliderSub_.Reset();
    if (!slider) return;
    slider->SetValueWithoutNotify(m_Sensitivity.x);
    sliderSub_ = slider->onValueChanged.Subscribe([this](float) {
        ChangeValue();
        SaveSens();
    });
}

// The flags take effect only here, so this must run after either of them changes.
void PlayerInput::OnChangeSettings() {
    invertX = m_InvertX ? -1.f : 1.f;
    invertY = m_InvertY ? -1.f : 1.f;
}

void PlayerInput::ChangeValue() {
    if (const auto* slider = sensSlider.Get()) m_Sensitivity = glm::vec2(slider->value());
}

void PlayerInput::SaveSens() { SaveData::Store().SetFloat(SensKey, m_Sensitivity.x); }

void PlayerInput::SetMode(int v) {
    // The setting counts the other way round from the enum: 0 gives value 2, 1 gives 1 and 2 gives
    // 0. Other numbers leave the mode alone.
    if (v >= 0 && v <= 2) m_TouchDetectMode = static_cast<TouchDetectMode>(2 - v);
}

void PlayerInput::StopControl() {
    isActive = false;
    move = glm::vec2(0.f);
}

namespace {

// -1, 0 or 1 per axis from the movement keys.
glm::vec2 MovementKeys() {
    using hf::Input;
    using hf::Key;
    const auto axis = [](Key minus1, Key minus2, Key plus1, Key plus2) {
        return static_cast<float>(static_cast<int>(Input::GetKey(plus1) || Input::GetKey(plus2)) -
                                  static_cast<int>(Input::GetKey(minus1) || Input::GetKey(minus2)));
    };
    return {axis(Key::A, Key::Left, Key::D, Key::Right), axis(Key::S, Key::Down, Key::W, Key::Up)};
}

}  // namespace

glm::vec2 PlayerInput::Input_Movement() const {
    const glm::vec2 keys = MovementKeys();
    // Normalizing keeps a diagonal as fast as a straight walk: (1, 1) becomes about (0.71, 0.71).
    // Opposite keys cancel to zero, which can't be normalized and leaves the joystick in charge.
    return keys != glm::vec2(0.f) ? glm::normalize(keys) : hf::Input::joystick();
}

void PlayerInput::Update() {
    using hf::Input;
    look = glm::vec2(0.f);
    if (!isActive) return;
    ReadTouches();
    // A locked mouse and the simulator's drags come as one look delta, y down like the screen.
    const glm::vec2 drag = Input::lookDelta();
    if (drag != glm::vec2(0.f)) AddLook({drag.x, -drag.y});
    if (Input::gamepadLook() != glm::vec2(0.f)) AddLook(Input::gamepadLook() * gamepadLookSpeed);

    move = Input_Movement();
    // The keys always push fully, so Shift is their sprint.
    sprint = MovementKeys() != glm::vec2(0.f) ? Input::GetKey(hf::Key::LeftShift) : glm::length(move) > SprintThreshold;
    crouch = Input::GetKey(hf::Key::C) || Input::GetButton("crouch");
    aim = Input::GetMouseButton(hf::MouseButton::Right) || Input::GetButton("aim");
    // Held until the controller takes off or leaves the ground.
    if (Input::GetKeyDown(hf::Key::Space) || Input::GetButtonDown("jump")) jump = true;
}

// The list must not be empty, since front and back are read unchecked; ReadTouches makes sure of
// that.
bool PlayerInput::Steers(const std::string& id) const {
    switch (m_TouchDetectMode) {
        case TouchDetectMode::FirstTouch: return id == m_AvailableTouchesId.front();
        case TouchDetectMode::LastTouch: return id == m_AvailableTouchesId.back();
        case TouchDetectMode::All: break;
    }
    return std::find(m_AvailableTouchesId.begin(), m_AvailableTouchesId.end(), id) != m_AvailableTouchesId.end();
}

void PlayerInput::ReadTouches() {
    for (const hf::Touch& touch : hf::Input::touches()) {
        const std::string id = std::to_string(touch.fingerId);
        // A finger is listed only if it went down off the widgets, so a drag that begins on a
        // button never turns the view.
        if (touch.phase == hf::TouchPhase::Began && !hf::Input::IsTouchOverWidget(touch.fingerId) &&
            static_cast<int>(m_AvailableTouchesId.size()) <= m_TouchLimit)
            m_AvailableTouchesId.push_back(id);
        if (m_AvailableTouchesId.empty()) continue;
        // The look is added before a lifted finger is dropped, so its last movement counts too. In
        // FirstTouch mode the next finger in the list then takes over.
        if (Steers(id)) AddLook({touch.deltaPosition.x, -touch.deltaPosition.y});
        if (touch.phase == hf::TouchPhase::Ended || touch.phase == hf::TouchPhase::Canceled)
            std::erase(m_AvailableTouchesId, id);
    }
}

// With the inversion set in Start and a sensitivity of 0.5, a delta of (4, -3) gives (2, 1.5), so
// y in look grows downwards. Only x of the sensitivity is used; both parts are set alike.
void PlayerInput::AddLook(glm::vec2 upwardDelta) { look += upwardDelta * glm::vec2(invertX, invertY) * m_Sensitivity.x; }
