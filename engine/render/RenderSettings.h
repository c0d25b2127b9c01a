#pragma once
// Scene-wide look: the sky behind everything, ambient light, exponential distance fog, and how
// far shadows reach.
#include "engine/render/Color.h"

namespace hf {

namespace detail {
struct RenderSettingsDefaults {
    Color skyColor{0.53f, 0.71f, 0.89f, 1.f};
    Color ambientColor{0.62f, 0.68f, 0.78f, 1.f};
    float ambientIntensity = 0.7f;
    bool fog = false;
    Color fogColor{0.53f, 0.71f, 0.89f, 1.f};
    float fogDensity = 0.01f;
    float shadowDistance = 45.f;
    float groundBounce = 0.3f;
};
}  // namespace detail

class RenderSettings {
    using Defaults = detail::RenderSettingsDefaults;

public:
    static inline Color skyColor = Defaults{}.skyColor;
    static inline Color ambientColor = Defaults{}.ambientColor;
    static inline float ambientIntensity = Defaults{}.ambientIntensity;
    static inline bool fog = Defaults{}.fog;
    static inline Color fogColor = Defaults{}.fogColor;
    static inline float fogDensity = Defaults{}.fogDensity;  // per m: visibility falls to 1/e at 1/density
    static inline float shadowDistance = Defaults{}.shadowDistance;  // m from the camera
    // Share of the lights' fall on the ground that comes back up onto faces turned down (eaves,
    // brims), which the sky's ambient alone leaves nearly black.
    static inline float groundBounce = Defaults{}.groundBounce;

    // Back to the defaults, as a new application run starts.
    static void Reset();
};

}  // namespace hf
