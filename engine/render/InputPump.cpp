/*
 * Translates SDL events into Input state and into pointer calls on the widgets. Keys, buttons,
 * triggers and mouse motion go to Input as their events arrive, while touches and stick axes are
 * gathered in members and published once per frame by EndFrame. The calls must run as BeginFrame,
 * Process for each event, then EndFrame: BeginFrame ages the touch phases, so ageing them after
 * Process would lose a phase before the game saw it. Losing the window's focus lets go of
 * everything at once, through the same members.
 */
#include "engine/render/InputPump.h"

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace hf {
namespace {
// Share of full stick travel that counts as rest.
constexpr float kStickDeadZone = 0.15f;
constexpr float kTriggerPressed = 0.5f;

std::optional<Key> KeyFor(SDL_Scancode code) {
    // Scancodes, so the movement keys sit in the same place on every keyboard layout.
    switch (code) {
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_C: return Key::C;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_F: return Key::F;
        case SDL_SCANCODE_Q: return Key::Q;
        case SDL_SCANCODE_E: return Key::E;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_1: return Key::Alpha1;
        case SDL_SCANCODE_2: return Key::Alpha2;
        case SDL_SCANCODE_3: return Key::Alpha3;
        case SDL_SCANCODE_4: return Key::Alpha4;
        case SDL_SCANCODE_5: return Key::Alpha5;
        case SDL_SCANCODE_6: return Key::Alpha6;
        // An unmapped key comes back empty, and KeyEvent then leaves Input alone.
        default: return std::nullopt;
    }
}

// Buttons that Input knows by name. PadEvent asks here only when KeyFor has no key for the button;
// nullptr means the button does nothing.
const char* ButtonFor(Uint8 padButton) {
    switch (padButton) {
        case SDL_CONTROLLER_BUTTON_A: return "jump";
        case SDL_CONTROLLER_BUTTON_B: return "crouch";
        default: return nullptr;
    }
}

// Pad buttons that do what a key does.
std::optional<Key> KeyFor(Uint8 padButton) {
    switch (padButton) {
        case SDL_CONTROLLER_BUTTON_START: return Key::Escape;
        case SDL_CONTROLLER_BUTTON_Y: return Key::Tab;
        case SDL_CONTROLLER_BUTTON_X: return Key::F;
        default: return std::nullopt;
    }
}

// Works on the stick's length, not on each axis, so the direction is kept. The travel left beyond
// the dead zone is stretched back to 0..1, so output starts at 0 instead of jumping: (0.575, 0)
// gives (0.575 - 0.15) / 0.85 = 0.5. A corner such as (1, 1) is capped to length 1. The early
// return also keeps a zero vector away from the division.
glm::vec2 DeadZone(float x, float y) {
    const glm::vec2 v{x, y};
    const float length = glm::length(v);
    if (length < kStickDeadZone) return {0.f, 0.f};
    return v / length * std::min((length - kStickDeadZone) / (1.f - kStickDeadZone), 1.f);
}

// Null while no Runtime is current, so callers check before they reach for widgets.
const SceneManager* LiveScenes() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &runtime->scenes() : nullptr;
}

Widget* WidgetAt(glm::vec2 canvasPoint) {
    const SceneManager* scenes = LiveScenes();
    return scenes ? UiSystem::HitTest(*scenes, canvasPoint) : nullptr;
}
}  // namespace

InputPump::InputPump() = default;

InputPump::~InputPump() { ClosePads(); }

// SDL gives mouse positions in window points. At a ratio of 2, point (100, 50) is pixel (200, 100)
// before the canvas conversion.
glm::vec2 InputPump::WindowToCanvas(float x, float y) const {
    return Screen::PixelToCanvas(glm::vec2{x, y} * pixelsPerPoint_);
}

// Finger positions arrive as 0..1 across the window, so they scale by the screen size and need no
// pixel ratio: 0.5 on a 1280 pixel wide screen is pixel 640.
glm::vec2 InputPump::NormalizedToCanvas(float x, float y) const {
    return Screen::PixelToCanvas({x * static_cast<float>(Screen::width()), y * static_cast<float>(Screen::height())});
}

void InputPump::BeginFrame() {
    Input::BeginFrame();
    // Finished touches were published by the last EndFrame and can go now. This has to come before
    // the loop below, which would otherwise turn a pending end into Ended and have it erased
    // unseen.
    std::erase_if(touches_, [](const ActiveTouch& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        // Motion adds to the delta during the frame, so it restarts from zero here.
        t.touch.deltaPosition = {0.f, 0.f};
        // A tap that goes down and up within frame 1 is published as Began in frame 1 and Ended in
        // frame 2, and is gone in frame 3.
        if (t.endPending) {
            t.touch.phase = TouchPhase::Ended;
            t.endPending = false;
        } else {
            t.touch.phase = TouchPhase::Stationary;
        }
    }
}

void InputPump::Process(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: KeyEvent(e); break;
        case SDL_TEXTINPUT:
            if (InputField* field = InputField::focused()) field->AppendText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            // Touches arrive on their own; SDL's mouse copies of them would click twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // A locked cursor gives only relative motion. mouse_ then keeps its last free
            // position, and widgets get no moves.
            if (Input::cursorLocked()) {
                Input::AddLookDelta({static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)});
            } else {
                mouse_ = WindowToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                Input::SetMousePosition(mouse_);
                ui_.Move(PointerDispatcher::kMouse, mouse_);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID || Input::cursorLocked()) break;
            if (const SceneManager* scenes = LiveScenes()) {
                const float notches = static_cast<float>(e.wheel.y);
                // A flipped wheel reports the opposite sign, so negating it makes both settings
                // scroll the same way.
                ui_.Scroll(*scenes, mouse_, e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            MouseButtonEvent(e, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TouchEvent(e); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: PadEvent(e); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            break;
        default: break;
    }
}

void InputPump::KeyEvent(const SDL_Event& e) {
    const bool down = e.type == SDL_KEYDOWN;
    // Releases always pass, so a key held while a field took the focus does not stick.
    if (InputField* field = InputField::focused(); field && down) {
        // Repeats are let through for Backspace, so holding it goes on deleting. The closing keys
        // ignore them, so a Return still held from before the field took the focus does not close
        // it.
        switch (e.key.keysym.scancode) {
            case SDL_SCANCODE_BACKSPACE: field->Backspace(); break;
            case SDL_SCANCODE_RETURN:
            case SDL_SCANCODE_KP_ENTER:
            case SDL_SCANCODE_ESCAPE:
                if (!e.key.repeat) field->DeactivateInputField();
                break;
            default: break;
        }
        // Returns for the other keys too, so typing a W into a field does not also press Key::W.
        return;
    }
    // Input sees one press per physical press, however long the key is held.
    if (e.key.repeat) return;
    if (auto key = KeyFor(e.key.keysym.scancode)) Input::SetKey(*key, down);
}

void InputPump::MouseButtonEvent(const SDL_Event& e, bool down) {
    MouseButton button;
    switch (e.button.button) {
        case SDL_BUTTON_LEFT: button = MouseButton::Left; break;
        case SDL_BUTTON_RIGHT: button = MouseButton::Right; break;
        case SDL_BUTTON_MIDDLE: button = MouseButton::Middle; break;
        // Other mouse buttons leave before either Input or the stored position is touched.
        default: return;
    }
    const bool locked = Input::cursorLocked();
    if (!locked) {
        mouse_ = WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        Input::SetMousePosition(mouse_);
    }
    Input::SetMouseButton(button, down);
    // Right and middle reach the game through Input but do not act on widgets.
    if (button != MouseButton::Left) return;
    // A locked cursor has no position on the canvas, so it never presses a widget.
    const SceneManager* scenes = LiveScenes();
    if (locked || !scenes) {
        // A press begun before the cursor was locked is cancelled here, not completed with Up.
        ui_.Cancel(PointerDispatcher::kMouse);
        mouseBeganOverWidget_ = false;
    } else if (down) {
        // Kept until the release, because EndFrame reports where the press began for as long as
        // the button is down.
        mouseBeganOverWidget_ = ui_.Down(*scenes, PointerDispatcher::kMouse, mouse_) != nullptr;
    } else {
        ui_.Up(*scenes, PointerDispatcher::kMouse, mouse_);
        mouseBeganOverWidget_ = false;
    }
}

void InputPump::TouchEvent(const SDL_Event& e) {
    const std::int64_t finger = e.tfinger.fingerId;
    const glm::vec2 position = NormalizedToCanvas(e.tfinger.x, e.tfinger.y);
    // Finds the touch this finger still holds down. Lifted ones are passed over even while they
    // wait to be published, so a finger id that SDL uses again within the frame starts a new touch
    // instead of reviving the old one.
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const ActiveTouch& t) {
        return t.sdlFinger == finger && t.touch.phase != TouchPhase::Ended && !t.endPending;
    });
    if (e.type == SDL_FINGERDOWN) {
        // A second down for a finger already held is ignored, which keeps one entry per held
        // finger.
        if (it != touches_.end()) return;
        // The lowest id not in use, as phones number their fingers.
        int id = 0;
        // Lifted touches keep their id until BeginFrame removes them. With 0 and 2 in the list,
        // the new finger gets 1.
        while (std::any_of(touches_.begin(), touches_.end(), [&](const ActiveTouch& t) { return t.touch.fingerId == id; }))
            ++id;
        const SceneManager* scenes = LiveScenes();
        const bool overWidget = scenes && ui_.Down(*scenes, id, position) != nullptr;
        touches_.push_back({finger, {id, TouchPhase::Began, position, {0.f, 0.f}}, overWidget});
        return;
    }
    // Motion or a lift with no matching touch has nothing to update.
    if (it == touches_.end()) return;
    const float scale = Screen::canvasScale();
    // Several motions in one frame add up. A dx of 0.01 on a 1000 pixel wide screen at canvas
    // scale 2 is 10 pixels, or 5 canvas units.
    it->touch.deltaPosition +=
        glm::vec2{e.tfinger.dx * static_cast<float>(Screen::width()), e.tfinger.dy * static_cast<float>(Screen::height())} /
        scale;
    it->touch.position = position;
    if (e.type == SDL_FINGERMOTION) {
        // A touch that moves in the frame it began stays Began, or the game would miss its start.
        if (it->touch.phase != TouchPhase::Began) it->touch.phase = TouchPhase::Moved;
        ui_.Move(it->touch.fingerId, position);
        return;
    }
    // Up needs the scenes to find the widget under the finger; without them the press can only be
    // cancelled.
    if (const SceneManager* scenes = LiveScenes()) ui_.Up(*scenes, it->touch.fingerId, position);
    else ui_.Cancel(it->touch.fingerId);
    if (it->touch.phase == TouchPhase::Began) it->endPending = true;
    else it->touch.phase = TouchPhase::Ended;
}

void InputPump::PadEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is a device index, but for a removed one it is the
            // instance id. The instance id is therefore stored now, for the removal to match
            // against.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                pads_.push_back({SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)), c});
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.instance == e.cdevice.which; });
            if (it == pads_.end()) break;
            SDL_GameControllerClose(it->controller);
            pads_.erase(it);
            if (pads_.empty()) ReleasePads();
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // Guards the array against an axis number beyond the six it holds.
            if (e.caxis.axis >= axes_.size()) break;
            // SDL's range is -32768..32767, so the lowest value divides to just under -1 and is
            // clamped.
            axes_[e.caxis.axis] = std::max(static_cast<float>(e.caxis.value) / 32767.f, -1.f);
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                // Only marked here: DeadZone needs both axes of a stick, and they arrive as
                // separate events.
                case SDL_CONTROLLER_AXIS_LEFTY: leftStickMoved_ = true; break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                case SDL_CONTROLLER_AXIS_RIGHTY: rightStickMoved_ = true; break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    // The weapon fires by itself at a zombie under the crosshair, so either
                    // trigger aims: a player pulling the right one to shoot gets what they meant.
                    Input::SetButton("aim", axes_[SDL_CONTROLLER_AXIS_TRIGGERLEFT] > kTriggerPressed ||
                                                axes_[SDL_CONTROLLER_AXIS_TRIGGERRIGHT] > kTriggerPressed);
                    break;
                default: break;
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (const auto key = KeyFor(e.cbutton.button)) Input::SetKey(*key, down);
            else if (const char* name = ButtonFor(e.cbutton.button)) Input::SetButton(name, down);
            break;
        }
        default: break;
    }
}

void InputPump::EndFrame() {
    // Sticks write only when they moved, so an on-screen joystick is not overwritten by a
    // resting gamepad.
    if (leftStickMoved_)
        Input::SetJoystick(DeadZone(axes_[SDL_CONTROLLER_AXIS_LEFTX], -axes_[SDL_CONTROLLER_AXIS_LEFTY]));
    if (rightStickMoved_)
        Input::SetGamepadLook(DeadZone(axes_[SDL_CONTROLLER_AXIS_RIGHTX], -axes_[SDL_CONTROLLER_AXIS_RIGHTY]));
    leftStickMoved_ = rightStickMoved_ = false;

    // Both lists are rebuilt and published each frame, even when empty, so finished touches
    // disappear from Input.
    std::vector<Touch> touches;
    std::vector<int> overWidget;
    for (const auto& t : touches_) {
        touches.push_back(t.touch);
        if (t.beganOverWidget) overWidget.push_back(t.touch.fingerId);
    }
    Input::SetTouches(std::move(touches));
    Input::SetTouchesOverWidget(std::move(overWidget));

    bool mouseOver = false;
    // While the left button is held, the answer stays what it was at the press: a drag that leaves
    // its widget still counts as over one, and a drag begun elsewhere does not when it crosses
    // one. With the button up, the widget under the pointer decides.
    if (!Input::cursorLocked())
        mouseOver = Input::GetMouseButton(MouseButton::Left) ? mouseBeganOverWidget_ : WidgetAt(mouse_) != nullptr;
    Input::SetMouseOverWidget(mouseOver);

    // Text input brings up a phone's on-screen keyboard, so it runs only while a field is edited.
    const bool wantText = InputField::focused() != nullptr;
    // SDL is called only when the wish changes. If video is not running, textInput_ stays as it is
    // and the next frame tries again.
    if (wantText != textInput_ && SDL_WasInit(SDL_INIT_VIDEO)) {
        if (wantText) SDL_StartTextInput();
        else SDL_StopTextInput();
        textInput_ = wantText;
    }
}

void InputPump::ReleaseAll() {
    // Relies on the Key values running from 0 up to Count without gaps.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) Input::SetKey(static_cast<Key>(k), false);
    for (auto b : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) Input::SetMouseButton(b, false);
    ui_.CancelAll();
    mouseBeganOverWidget_ = false;
    for (auto& t : touches_) {
        // Process calls this mid-frame, so the EndFrame that follows publishes Canceled and the
        // next BeginFrame removes the touch.
        t.touch.phase = TouchPhase::Canceled;
        t.endPending = false;
    }
    ReleasePads();
}

// These two lists must match ButtonFor and KeyFor. A newly mapped button left out here would stay
// held after the pad is gone, and one listed without a key in KeyFor would dereference an empty
// optional.
void InputPump::ReleasePads() {
    for (const char* name : {"aim", "jump", "crouch"})
        if (Input::GetButton(name)) Input::SetButton(name, false);
    for (const Uint8 b : {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_X})
        Input::SetKey(*KeyFor(b), false);
    axes_.fill(0.f);
    // Marks the sticks as moved so that EndFrame writes the zeros; otherwise Input would keep the
    // last tilt.
    leftStickMoved_ = rightStickMoved_ = true;
}

void InputPump::ClosePads() {
    for (auto& p : pads_) SDL_GameControllerClose(p.controller);
    // Emptying the list keeps a second call from closing a controller twice.
    pads_.clear();
}

}  // namespace hf
