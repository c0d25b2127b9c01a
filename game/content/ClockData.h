#pragma once
// Rates and hours of the day/night clock.
class ContentFile;

struct ClockData {
    float dayDuration = 514.f;         // s of scaled time per 24 game hours by day
    float nightDuration = 432.f;       // s per 24 game hours by night
    float speedDuration = 60.f;        // s per 24 game hours at the fast rate
    float startOfNightInHours = 20.f;  // hour, > 12
    float startOfDawnInHours = 6.f;    // hour, < 12
    float startTime = 8.f;             // hour a new game begins
    float totalMinutesPerDay = 1440.f;

    static ClockData FromContent(const ContentFile& file);
};
