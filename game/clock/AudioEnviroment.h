#pragma once
// The farm's sound of the hour: day ambience (birds and wind) and night ambience (crickets)
// cross-faded by the sky's sun and moon curves, and a sting when night falls. It reads the hour
// the sky shows, so a held clock holds the mix and a loaded game sounds like a new one.
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/Saver.h"

#include <string>

namespace hf {
class AudioSource;
}
class DayNightSky;

class AudioEnviroment final : public Saver {
public:
    static constexpr const char* DayClip = "ambience_day";
    static constexpr const char* NightClip = "ambience_night";
    static constexpr const char* StingClip = "night_sting";

    hf::Handle<hf::AudioSource> dayAudio, nightAudio, nightStartAudio;
    std::string nightstartClip = StingClip;
    hf::Handle<DayNightSky> dayNight;

    // State.
    bool aftersave = false;
    int stingsPlayed = 0;

    void Load() override { aftersave = true; }
    void NightComming(int night);

    float dayVolume() const;
    float nightVolume() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnDestroyed() override;

    hf::Subscription nightSub_;
    hf::DebugState state_;
};
