#include "game/content/ClockData.h"

#include "game/content/ContentFile.h"

ClockData ClockData::FromContent(const ContentFile& f) {
    ClockData d;
    // Real seconds per day: a day shorter than a few seconds leaves no time to play it.
    d.dayDuration = static_cast<float>(f.Number("dayDuration", 5.0, 86400.0));
    d.nightDuration = static_cast<float>(f.Number("nightDuration", 5.0, 86400.0));
    d.speedDuration = static_cast<float>(f.Number("speedDuration", 1.0, 86400.0));
    d.startOfDawnInHours = static_cast<float>(f.Number("startOfDawnInHours", 0.0, 11.99));
    d.startOfNightInHours = static_cast<float>(f.Number("startOfNightInHours", 12.01, 23.99));
    // Starting by night would skip the first night's events.
    d.startTime = static_cast<float>(f.Number("startTime", d.startOfDawnInHours, d.startOfNightInHours - 0.01));
    if (f.Has("totalMinutesPerDay")) d.totalMinutesPerDay = static_cast<float>(f.Number("totalMinutesPerDay", 60.0, 14400.0));
    return d;
}
