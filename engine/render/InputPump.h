#pragma once
// Turns SDL events into the frame's Input state: keys, mouse (canvas units, or look deltas while
// the cursor is locked), touches with phases, gamepads, and the pointer on widgets through a
// PointerDispatcher (clicks, drags, the wheel). A click or tap reaches the UI only when it both
// began and ended on the same widget. While an InputField has the focus, typed text and its
// editing keys go to it and key presses do not reach the game.
#include "engine/input/Input.h"
#include "engine/ui/PointerDispatcher.h"

#include <array>
#include <cstdint>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace hf {

class InputPump {
public:
    InputPump();
    ~InputPump();
    InputPump(const InputPump&) = delete;
    InputPump& operator=(const InputPump&) = delete;

    // Window points per drawable pixel differ on high-density displays.
    void SetPixelsPerPoint(float ratio) { pixelsPerPoint_ = ratio; }

    // Starts a frame: Input::BeginFrame, and touches move on from last frame's phases.
    void BeginFrame();
    void Process(const SDL_Event& event);
    // Publishes the touches, the over-a-widget flags and changed gamepad sticks.
    void EndFrame();
    // Lets go of everything held, as losing the window's focus must.
    void ReleaseAll();

private:
    struct ActiveTouch {
        std::int64_t sdlFinger;
        Touch touch;
        bool beganOverWidget = false;
        bool endPending = false;  // lifted in the frame it began: Ended shows next frame
    };
    struct Pad {
        std::int32_t instance;
        _SDL_GameController* controller;
    };

    glm::vec2 WindowToCanvas(float x, float y) const;
    glm::vec2 NormalizedToCanvas(float x, float y) const;
    void MouseButtonEvent(const SDL_Event& e, bool down);
    void KeyEvent(const SDL_Event& e);
    void TouchEvent(const SDL_Event& e);
    void PadEvent(const SDL_Event& e);
    void ReleasePads();
    void ClosePads();

    float pixelsPerPoint_ = 1.f;
    PointerDispatcher ui_;
    glm::vec2 mouse_{0.f};
    bool mouseBeganOverWidget_ = false;
    bool textInput_ = false;  // SDL text input started for a focused field
    std::vector<ActiveTouch> touches_;
    std::vector<Pad> pads_;
    std::array<float, 6> axes_{};  // SDL_GameControllerAxis order, -1..1 (triggers 0..1)
    bool leftStickMoved_ = false, rightStickMoved_ = false;
};

}  // namespace hf
