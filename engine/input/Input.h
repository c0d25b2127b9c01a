#pragma once
// The input state of the current frame. Front ends write it (SDL events on the desktop, script
// commands in the simulator) before the frame runs; the game only reads it.
#include "engine/core/RunState.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

enum class Key {
    W, A, S, D, Up, Down, Left, Right, Space, LeftShift, C, Tab, F, Q, E, Escape,
    Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6,
    Count
};
std::optional<Key> KeyFromName(std::string_view name);  // the simulator's spelling: "W", "Space", "1"...
std::string_view KeyName(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.f};  // canvas units (1280 x 720 reference), y down
    glm::vec2 deltaPosition{0.f};
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

class Input {
public:
    static bool GetKey(Key key) { return State().keys[Index(key)]; }
    static bool GetKeyDown(Key key) { return State().down[Index(key)]; }
    static bool GetKeyUp(Key key) { return State().up[Index(key)]; }

    static bool GetMouseButton(MouseButton b) { return State().mouse[static_cast<int>(b)]; }
    static bool GetMouseButtonDown(MouseButton b) { return State().mouseDown[static_cast<int>(b)]; }
    static glm::vec2 mousePosition() { return State().mousePosition; }  // canvas units
    // Relative look movement this frame (mouse with a locked cursor, or a look drag), pixels.
    static glm::vec2 lookDelta() { return State().lookDelta; }
    static bool cursorLocked() { return State().cursorLocked; }
    static void SetCursorLocked(bool locked) { State().cursorLocked = locked; }

    static const std::vector<Touch>& touches() { return State().touches; }
    static int touchCount() { return static_cast<int>(State().touches.size()); }

    // Whether the touch with this finger id began over a widget, so the game leaves it to the UI.
    static bool IsTouchOverWidget(int fingerId);
    // Whether the mouse belongs to the UI: while the left button is held, whether it went down
    // over a widget; otherwise whether the cursor is over one now.
    static bool IsMouseOverWidget() { return State().mouseOverWidget; }

    // The on-screen joystick (or a gamepad's left stick), each axis -1..1, y up (forward).
    static glm::vec2 joystick() { return State().joystick; }
    // Gamepad right stick, -1..1, y up like the joystick.
    static glm::vec2 gamepadLook() { return State().gamepadLook; }

    // On-screen action buttons the game reads by name ("aim", "crouch", "jump"), as held state;
    // `pressed` is true in the frame a button went down.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);

    // ---- front-end side ----
    static void BeginFrame();  // clears the per-frame edges and deltas
    static void SetKey(Key key, bool held);
    static void SetMouseButton(MouseButton b, bool held);
    static void SetMousePosition(glm::vec2 p) { State().mousePosition = p; }
    static void AddLookDelta(glm::vec2 d) { State().lookDelta += d; }
    static void SetJoystick(glm::vec2 v) { State().joystick = v; }
    static void SetGamepadLook(glm::vec2 v) { State().gamepadLook = v; }
    static void SetButton(std::string_view name, bool held);
    static void SetTouches(std::vector<Touch> touches) { State().touches = std::move(touches); }
    static void SetTouchesOverWidget(std::vector<int> fingerIds) { State().touchesOverWidget = std::move(fingerIds); }
    static void SetMouseOverWidget(bool over) { State().mouseOverWidget = over; }

private:
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    static constexpr std::size_t kButtons = 8;
    struct Data {
        std::array<bool, kKeys> keys{}, down{}, up{};
        std::array<bool, 3> mouse{}, mouseDown{};
        glm::vec2 mousePosition{0.f}, lookDelta{0.f}, joystick{0.f}, gamepadLook{0.f};
        bool cursorLocked = false;
        std::vector<Touch> touches;
        std::vector<int> touchesOverWidget;
        bool mouseOverWidget = false;
        std::array<std::string, kButtons> buttonNames{};
        std::array<bool, kButtons> buttons{}, buttonsDown{};
    };
    static Data& State() { return RunState::Current().Get<Data>(); }  // a run starts with nothing held
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static int ButtonSlot(std::string_view name, bool create);
};

}  // namespace hf
