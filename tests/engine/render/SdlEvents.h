/*
 * Each helper zeroes the whole event, sets its type and fills only the union member that belongs
 * to that type. Fields not set here, such as timestamps and window ids, therefore read as zero,
 * and code that comes to depend on one needs it filled in here.
 */
#pragma once
// Hand-made SDL events, as a window's event loop would deliver them, for feeding an InputPump.
#include <SDL2/SDL.h>

#include <cstring>

namespace hf::test {

inline SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

inline SDL_Event TextEvent(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer; the zeroed last byte then ends the string, so
    // longer text is cut.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

// SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID in which; the default 0
// stands for an ordinary mouse.
inline SDL_Event MouseButtonEvent(int x, int y, bool down, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event MouseMotionEvent(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

// With the normal direction, positive notches mean scrolling away from the user.
inline SDL_Event WheelEvent(int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// Finger positions are fractions of the window.
inline SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, float dx = 0.f, float dy = 0.f) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.dx = dx;
    e.tfinger.dy = dy;
    return e;
}

inline SDL_Event AxisEvent(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

}  // namespace hf::test
