/*
 * Builds the clock settings from a content file; the first missing or out-of-range field throws.
 * Dawn and night are read before the start hour because they bound it: with dawn 6 and night 20,
 * the start must lie between 6 and 19.99.
 */
#include "game/content/ClockData.h"

#include "game/content/ContentFile.h"

ClockData ClockData::FromContent(const ContentFile& f) {
    ClockData d;
    d.dayDuration = static_cast<float>(f.Positive("dayDuration"));
    d.nightDuration = static_cast<float>(f.Positive("nightDuration"));
    d.speedDuration = static_cast<float>(f.Positive("speedDuration"));
    d.startOfDawnInHours = static_cast<float>(f.Number("startOfDawnInHours", 0.0, 11.99));
    d.startOfNightInHours = static_cast<float>(f.Number("startOfNightInHours", 12.01, 23.99));
    // Starting by night would skip the first night's events.
    d.startTime = static_cast<float>(f.Number("startTime", d.startOfDawnInHours, d.startOfNightInHours - 0.01));
    // Optional: without the field, the struct's own default stands.
    if (f.Has("totalMinutesPerDay")) d.totalMinutesPerDay = static_cast<float>(f.Positive("totalMinutesPerDay"));
    return d;
}
