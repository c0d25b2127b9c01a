/*
 * Fills the sky's settings from its content file, with each value held to its range as it is read.
 * The brightness and fog curves are shapes from 0 to 1, with their peaks read separately, so
 * strength can be tuned without redrawing a curve. The colour curves carry their own keys, which
 * need not fall at the same hours.
 */
#include "game/content/SkyData.h"

#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

SkyData SkyData::FromContent(const ContentFile& f) {
    SkyData d;
    d.suncurve = HourCurve::Numbers(ContentNode(f, "suncurve"), 0.0, 1.0);
    d.mooncurve = HourCurve::Numbers(ContentNode(f, "mooncurve"), 0.0, 1.0);
    d.fogCurve = HourCurve::Numbers(ContentNode(f, "fogCurve"), 0.0, 1.0);
    d.sunIntensity = static_cast<float>(f.Number("sunIntensity", 0.0, 4.0));
    d.moonIntensity = static_cast<float>(f.Number("moonIntensity", 0.0, 4.0));
    d.fogDensity = static_cast<float>(f.Number("fogDensity", 0.0, 0.2));

    d.sunColor = HourCurve::Colors(ContentNode(f, "sunColor"));
    d.skyColor = HourCurve::Colors(ContentNode(f, "skyColor"));
    d.fogColor = HourCurve::Colors(ContentNode(f, "fogColor"));
    d.ambientColor = HourCurve::Colors(ContentNode(f, "ambientColor"));
    const ContentNode root(f, "moon");
    d.moonColor = root.Color("color");
    d.ambientIntensity = static_cast<float>(f.Number("ambientIntensity", 0.0, 4.0));

    const ContentNode path(f, "path");
    d.sunrise = static_cast<float>(path.Number("sunrise", 0.0, 12.0));
    d.sunset = static_cast<float>(path.Number("sunset", 12.0, 24.0));
    // The two ranges alone would let both be 12, a day of no length, or 0 and 24, a day with no
    // night. The defaults 5.5 and 20.5 leave 15 hours of day and pass.
    if (d.sunset - d.sunrise < 1.f || d.sunset - d.sunrise > 23.f) path.Fail("sunset", "must leave at least an hour of day and of night");
    d.pathYaw = static_cast<float>(path.Number("yaw", -360.0, 360.0));
    d.pathTilt = static_cast<float>(path.Number("tilt", -80.0, 80.0));

    const ContentNode flare(f, "flare");
    d.flareFullIntensity = static_cast<float>(flare.Positive("fullIntensity"));
    for (const ContentNode& glow : flare.List("glows").Items(1)) {
        d.flare.push_back({static_cast<float>(glow.Number("along", -1.0, 3.0)), static_cast<float>(glow.Positive("size")), glow.Color("color")});
    }

    const ContentNode ambience(f, "ambience");
    d.dayAmbienceVolume = static_cast<float>(ambience.Number("dayVolume", 0.0, 1.0));
    d.nightAmbienceVolume = static_cast<float>(ambience.Number("nightVolume", 0.0, 1.0));
    return d;
}
