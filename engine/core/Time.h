#pragma once
// The frame clock. Game time (`time`, `deltaTime`) follows `timeScale`; pausing sets it to 0.
#include <cstdint>

namespace hf {

class Time {
public:
    static inline float deltaTime = 0.f;          // s, scaled
    static inline float unscaledDeltaTime = 0.f;  // s
    static inline float timeScale = 1.f;
    static inline float fixedDeltaTime = 0.02f;   // s of game time per physics step
    static inline double time = 0.0;              // s of game time since the run began
    static inline double fixedTime = 0.0;
    static inline double unscaledTime = 0.0;
    static inline double realtimeSinceStartup = 0.0;
    static inline std::int64_t frameCount = 0;
    static inline bool inFixedStep = false;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.f;
        timeScale = 1.f;
        fixedDeltaTime = 0.02f;
        time = fixedTime = unscaledTime = realtimeSinceStartup = 0.0;
        frameCount = 0;
        inFixedStep = false;
    }
};

}  // namespace hf
