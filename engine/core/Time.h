#pragma once
// The frame clock of the current run. Game time (`time`, `deltaTime`) follows `timeScale`;
// pausing sets it to 0.
#include <cstdint>

namespace hf {

struct Time {
    float deltaTime = 0.f;          // s, scaled
    float unscaledDeltaTime = 0.f;  // s
    float timeScale = 1.f;
    float fixedDeltaTime = 0.02f;   // s of game time per physics step
    double time = 0.0;              // s of game time since the run began
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;

    // The current run's clock (its RunState holds it); outside any run, the process's own. Read
    // many times a frame, so it is one load rather than a look-up.
    static Time& Current() { return *current_; }

private:
    friend class RunState;
    static Time outside_;
    static inline Time* current_ = &outside_;
};

inline Time Time::outside_{};

}  // namespace hf
