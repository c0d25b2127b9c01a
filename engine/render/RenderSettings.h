#pragma once
// Scene-wide look of the current run: the sky behind everything, ambient light, exponential
// distance fog, and how far shadows reach.
#include "engine/core/RunState.h"
#include "engine/render/Color.h"

namespace hf {

struct RenderSettings {
    Color skyColor{0.53f, 0.71f, 0.89f, 1.f};
    Color ambientColor{0.62f, 0.68f, 0.78f, 1.f};
    float ambientIntensity = 0.7f;
    bool fog = false;
    Color fogColor{0.53f, 0.71f, 0.89f, 1.f};
    float fogDensity = 0.01f;     // per m: visibility falls to 1/e at 1/density
    float shadowDistance = 45.f;  // m from the camera
    // Share of the lights' fall on the ground that comes back up onto faces turned down (eaves,
    // brims), which the sky's ambient alone leaves nearly black.
    float groundBounce = 0.3f;

    static RenderSettings& Current() { return RunState::Current().Get<RenderSettings>(); }
};

}  // namespace hf
