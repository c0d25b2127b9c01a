#pragma once
// A failing hook is reported and the frame goes on, as one broken component must not stop the game.
#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace hf {

template <typename F>
void Guarded(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of " + c.TraceName() + ": " + e.what());
    }
}

}  // namespace hf
