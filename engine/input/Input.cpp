/*
 * Keeps held states and per-frame edges for keys, mouse buttons and named buttons in the current
 * run's data. A setter compares the new held state with the stored one and marks an edge only on a
 * change. BeginFrame must run before the frame's setters, or it would wipe the edges they mark;
 * held states carry over.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace hf {
namespace {
// Indexed by Key, so the order must match the enum: "1" is entry 16, as is Alpha1. The assertion
// below checks only the count.
constexpr std::string_view kNames[] = {"W",  "A",     "S",         "D", "Up", "Down", "Left", "Right",
                                       "Space", "LeftShift", "C", "Tab", "F",  "Q",    "E",    "Escape",
                                       "1",  "2",     "3",         "4", "5",  "6"};
static_assert(std::size(kNames) == static_cast<std::size_t>(Key::Count));
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

std::string_view KeyName(Key key) { return kNames[static_cast<std::size_t>(key)]; }

void Input::BeginFrame() {
    auto& s = State();
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown.fill(false);
    s.buttonsDown.fill(false);
    s.lookDelta = {0.f, 0.f};
}

void Input::SetKey(Key key, bool held) {
    auto& s = State();
    const auto i = Index(key);
    // Repeated presses of a held key mark no new edge. A press and release within one frame leaves
    // both edges set and the key not held.
    if (held && !s.keys[i]) s.down[i] = true;
    if (!held && s.keys[i]) s.up[i] = true;
    s.keys[i] = held;
}

void Input::SetMouseButton(MouseButton b, bool held) {
    auto& s = State();
    const int i = static_cast<int>(b);
    if (held && !s.mouse[i]) s.mouseDown[i] = true;
    s.mouse[i] = held;
}

int Input::ButtonSlot(std::string_view name, bool create) {
    auto& s = State();
    for (std::size_t i = 0; i < kButtons; ++i)
        if (s.buttonNames[i] == name) return static_cast<int>(i);
    if (!create) return -1;
    // An empty name marks a free slot. Names keep their slot once taken, and when all are in use a
    // new name gets -1, which SetButton ignores. Readers pass false for create, so asking about an
    // unknown button takes no slot.
    for (std::size_t i = 0; i < kButtons; ++i) {
        if (s.buttonNames[i].empty()) {
            s.buttonNames[i] = std::string(name);
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Input::GetButton(std::string_view name) {
    const int i = ButtonSlot(name, false);
    return i >= 0 && State().buttons[i];
}

bool Input::GetButtonDown(std::string_view name) {
    const int i = ButtonSlot(name, false);
    return i >= 0 && State().buttonsDown[i];
}

void Input::SetButton(std::string_view name, bool held) {
    const int i = ButtonSlot(name, true);
    if (i < 0) return;
    auto& s = State();
    if (held && !s.buttons[i]) s.buttonsDown[i] = true;
    s.buttons[i] = held;
}

bool Input::IsTouchOverWidget(int fingerId) {
    const auto& ids = State().touchesOverWidget;
    return std::find(ids.begin(), ids.end(), fingerId) != ids.end();
}

}  // namespace hf
