#pragma once
// Pulses two lights over a two-minute cycle: from dark to their starting brightness in a minute
// and back, while the first one sways.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hf {
class Light;
}

class TimeManager final : public hf::Component {
public:
    static constexpr float CycleSeconds = 120.f;
    static constexpr float SwayDegrees = 45.f;
    static constexpr float SwayDivisor = 10000.f;
    static constexpr float Yaw = 45.f;

    hf::Handle<hf::Light> light1, light2;
    float rotationSpeed = 20.f;

    // 0 at the start of each cycle, 1 halfway, 0 at its end.
    static float Brightness(float seconds);

    void Start() override;
    void Update() override;

private:
    float startIntensity1_ = 0.f;
    float startIntensity2_ = 0.f;
};
