/*
 * Works out the look of the sky from the clock and writes it to the two lights and the global
 * render settings. Start lays down a night look first; after that Start, Load and Update lead to
 * Apply, which turns the clock's elapsed minutes into an hour, the hour into a sun angle, and both
 * into light, fog and ambient values. Apply depends on the clock's state at the moment of the
 * call, so the clock has to be up to date before it runs.
 */
#include "game/clock/DayNightSky.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/clock/DayNightManager.h"

#include <cmath>

namespace {
constexpr float kFullTurn = 360.f;
// Before the clock first runs the farm is shown by night: a dark-blue fog and the moon.
const hf::Color kNightFog{4.f / 255.f, 2.f / 255.f, 25.f / 255.f, 1.f};
constexpr float kNightFogDensity = 0.01f;
constexpr float kNightMoonIntensity = 0.8f;

// Floor rounds down for negatives too, so the result stays at 0 or above: 450 gives 90 and -90
// gives 270.
float Wrap(float degrees) { return degrees - kFullTurn * std::floor(degrees / kFullTurn); }
}  // namespace

void DayNightSky::Awake() {
    // The callback captures this, so OnDestroyed resets the subscription before the object goes
    // away.
    shopStopSub_ = DayNightManager::onGoToShopAsshole.Subscribe([this] { StopUpdate(); });
    state_ = hf::DebugState("DayNightSky", [this] {
        const auto* sun = sunLight.Get();
        const auto* moon = moonLight.Get();
        return nlohmann::json{{"timeofDay", timeofDay},
                              {"hour", hour_},
                              {"sunIntensity", sun ? sun->intensity : 0.f},
                              {"sunAngle", sunAngle_},
                              {"moonIntensity", moon ? moon->intensity : 0.f},
                              {"moonAngle", moonAngle()},
                              {"fogDensity", hf::RenderSettings::Current().fogDensity},
                              {"afterSave", afterSave},
                              {"isneedUpdate", isneedUpdate}};
    });
}

void DayNightSky::Start() {
    hf::RenderSettings::Current().fog = true;
    hf::RenderSettings::Current().fogColor = kNightFog;
    hf::RenderSettings::Current().fogDensity = kNightFogDensity;
    if (auto* sun = sunLight.Get()) sun->intensity = 0.f;
    if (auto* moon = moonLight.Get()) moon->intensity = kNightMoonIntensity;
    // A new game's clock has set its start hour by now; a loaded one's comes with the load.
    if (auto* clock = timeController.Get(); clock && clock->isneedUpdate) Apply();
}

void DayNightSky::OnDestroyed() { shopStopSub_.Reset(); }

void DayNightSky::Load() {
    // The look is applied at once, even while updates are stopped, and shows the loaded hour only
    // if the clock has loaded its minutes by then.
    afterSave = true;
    Apply();
}

void DayNightSky::StartUpdate() {
    hf::Log::Info("NeedUpdate");
    isneedUpdate = true;
}

void DayNightSky::Update() {
    auto* clock = timeController.Get();
    // Both flags must be set: the sky's own, cleared by the shop event until StartUpdate, and the
    // clock's.
    if (!clock || !isneedUpdate || !clock->isneedUpdate || clock->TimeOnPaused) return;
    timeofDay += hf::Time::Current().deltaTime / clock->dayDurationInSeconds;
    Apply();
}

float DayNightSky::moonAngle() const { return Wrap(sunAngle_ + HalfTurn); }

// Daylight is stretched over the first half turn and the night over the second, whatever their
// lengths. With sunrise 6 and sunset 20, hour 13 is 7 of 14 hours in, so 90 degrees; hour 1 wraps
// to 19 hours since sunrise, 5 into a 10-hour night, so 270. Sunset must come after sunrise by
// less than 24 hours, or a division fails.
float DayNightSky::SunAngleAt(float h) const {
    const float day = look_.sunset - look_.sunrise;
    const float sinceRise = h - look_.sunrise - HourCurve::HoursPerDay * std::floor((h - look_.sunrise) / HourCurve::HoursPerDay);
    if (sinceRise < day) return sinceRise / day * HalfTurn;
    return HalfTurn + (sinceRise - day) / (HourCurve::HoursPerDay - day) * HalfTurn;
}

glm::quat DayNightSky::PathRotation(float angle) const {
    const glm::quat yaw = glm::angleAxis(glm::radians(look_.pathYaw), glm::vec3(0, 1, 0));
    const glm::quat tilt = glm::angleAxis(glm::radians(look_.pathTilt), glm::vec3(0, 0, 1));
    const glm::quat turn = glm::angleAxis(glm::radians(angle), glm::vec3(1, 0, 0));
    // The rightmost rotation acts first: the light turns along its circle, then the whole circle
    // is tilted and yawed.
    return glm::normalize(yaw * tilt * turn);
}

void DayNightSky::Apply() {
    const auto* clock = timeController.Get();
    if (!clock) return;
    hour_ = clock->elapsedMinutes / clock->totalMinutesPerDay * HourCurve::HoursPerDay;
    // Elapsed minutes may run past one day: with 1440 a day, 1980 minutes make hour 33, which
    // wraps to 9.
    hour_ -= HourCurve::HoursPerDay * std::floor(hour_ / HourCurve::HoursPerDay);
    sunAngle_ = SunAngleAt(hour_);

    if (auto* sun = sunLight.Get()) {
        sun->transform().SetRotation(PathRotation(sunAngle_));
        sun->intensity = look_.suncurve.Number(hour_) * look_.sunIntensity;
        sun->color = look_.sunColor.Color(hour_);
    }
    if (auto* moon = moonLight.Get()) {
        moon->transform().SetRotation(PathRotation(moonAngle()));
        moon->intensity = look_.mooncurve.Number(hour_) * look_.moonIntensity;
        moon->color = look_.moonColor;
    }
    hf::RenderSettings::Current().fog = true;
    hf::RenderSettings::Current().fogDensity = look_.fogCurve.Number(hour_) * look_.fogDensity;
    hf::RenderSettings::Current().fogColor = look_.fogColor.Color(hour_);
    hf::RenderSettings::Current().skyColor = look_.skyColor.Color(hour_);
    hf::RenderSettings::Current().ambientColor = look_.ambientColor.Color(hour_);
    hf::RenderSettings::Current().ambientIntensity = look_.ambientIntensity;
}
