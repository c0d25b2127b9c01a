#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace hf {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.f - t;
            return 1.f - u * u * u;
        }
        case Ease::InOutCubic: {
            const float u = 1.f - t;
            return t < 0.5f ? 4.f * t * t * t : 1.f - 4.f * u * u * u;
        }
        case Ease::OutElastic:
            // A spring let go: it swings about the goal once every 0.3 of the way, the swing halving every 0.1.
            if (t <= 0.f || t >= 1.f) return t;
            return std::exp2(-10.f * t) * std::sin((10.f * t - 0.75f) * (2.f * 3.14159265f / 3.f)) + 1.f;
    }
    return t;
}

}  // namespace hf
