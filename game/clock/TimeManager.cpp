/*
 * Drives two lights from the game's running time, scaling the intensities read in Start by a
 * triangle wave.
 */
#include "game/clock/TimeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>

float TimeManager::Brightness(float t) {
    const float half = CycleSeconds * 0.5f;
    // With a 120 s cycle, t = 150 folds to 30, which is 30 from the middle, so (60 - 30) / 60 =
    // 0.5.
    const float v = (half - std::fabs(std::fmod(t, CycleSeconds) - half)) / half;
    return std::clamp(v, 0.f, 1.f);
}

void TimeManager::Start() {
    // Read before Update overwrites it, so the scaling doesn't compound.
    if (auto* l = light1.Get()) startIntensity1_ = l->intensity;
    if (auto* l = light2.Get()) startIntensity2_ = l->intensity;
}

void TimeManager::Update() {
    const float t = static_cast<float>(hf::Time::Current().time);
    const float v = Brightness(t);
    if (auto* l = light1.Get()) {
        l->intensity = v * startIntensity1_;
        l->transform().SetEulerAngles({std::sin(t * rotationSpeed / SwayDivisor) * SwayDegrees, Yaw, 0.f});
    }
    if (auto* l = light2.Get()) l->intensity = v * startIntensity2_;
}
