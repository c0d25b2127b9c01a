#pragma once
// How the farm's sky, sun, moon, fog and ambience follow the hour of the day.
#include "engine/render/Color.h"
#include "game/content/HourCurve.h"

#include <vector>

class ContentFile;

struct SkyData {
    // Shapes from 0 to 1 over the day, scaled by the peaks below.
    HourCurve suncurve, mooncurve, fogCurve;
    float sunIntensity = 1.1f;  // at a suncurve of 1
    float moonIntensity = 0.35f;
    float fogDensity = 0.012f;  // per m, at a fogCurve of 1

    HourCurve sunColor, skyColor, fogColor, ambientColor;
    hf::Color moonColor{0.6f, 0.7f, 1.f, 1.f};
    float ambientIntensity = 0.7f;

    // The sun rises at `sunrise`, stands highest halfway to `sunset` and sets then; the moon takes
    // the other half of the circle through the night.
    float sunrise = 5.5f;
    float sunset = 20.5f;
    float pathYaw = 60.f;    // degrees about the vertical: where the sun stands at noon
    float pathTilt = -40.f;  // degrees the path leans from the zenith; the noon sun stands 90 - |tilt| high

    // The sun's lens flare: glows along the line from the sun (0) through the middle of the view (1).
    struct FlareGlow {
        float along = 0.f;
        float size = 60.f;  // canvas units
        hf::Color color;
    };
    std::vector<FlareGlow> flare;
    float flareFullIntensity = 1.f;  // the sun's intensity that shows the flare at full colour

    float dayAmbienceVolume = 1.f;    // at a suncurve of 1
    float nightAmbienceVolume = 0.5f; // at a mooncurve of 1

    static SkyData FromContent(const ContentFile& file);
};
