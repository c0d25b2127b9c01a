#pragma once
// Turns the sun and moon around the farm and sets their light, the fog, the ambient light and the
// sky's colour from the hour the clock shows. The look is read from the clock's time rather than
// counted on its own, so a loaded game (which resumes at dawn) and a new one look alike at every
// hour, and a held clock holds the sky.
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/content/SkyData.h"
#include "game/core/Saver.h"

#include <glm/gtc/quaternion.hpp>

namespace hf {
class Light;
}
class DayNightManager;

class DayNightSky final : public Saver {
public:
    static constexpr float HalfTurn = 180.f;

    hf::Handle<DayNightManager> timeController;
    hf::Handle<hf::Light> sunLight, moonLight;
    void Configure(const SkyData& data) { look_ = data; }
    const SkyData& look() const { return look_; }

    // State.
    float timeofDay = 0.f;  // days the sky has moved since the scene started, not wrapped
    bool afterSave = false;
    bool isneedUpdate = true;

    void Load() override;
    void StopUpdate() { isneedUpdate = false; }
    void StartUpdate();

    // Degrees along each light's circle: the sun at 0 rises, at 90 stands highest, at 180 sets;
    // the moon is half a turn on.
    float sunAngle() const { return sunAngle_; }
    float moonAngle() const;
    float hour() const { return hour_; }
    // The light's rotation at a point of its circle.
    glm::quat PathRotation(float angle) const;
    // The sun's angle at an hour of the day.
    float SunAngleAt(float hour) const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnDestroyed() override;
    void Apply();

    SkyData look_;
    float sunAngle_ = 0.f;
    float hour_ = 0.f;
    hf::Subscription shopStopSub_;
    hf::DebugState state_;
};
