/*
 * Runs the game clock: real time is turned into game minutes, wrapped to one day, shown as text
 * and tested against the hours at which events fire. elapsedMinutes is the running total, and
 * currentTimeInMinutes and currentHour are derived from it, so a change of time has to go through
 * the total. Start sets up a new game and Load a saved one, and both end in StartClock. Flags
 * raised at nightfall let midnight and morning each fire once per night, and the same pass drives
 * saving and the advertising timer.
 */
#include "game/clock/DayNightManager.h"

#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/CreativeManager.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/services/AnalyticsEventsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void DayNightManager::Configure(const ClockData& d) {
    dayDuration = d.dayDuration;
    nightDuration = d.nightDuration;
    speedDuration = d.speedDuration;
    startOfNightInHours = d.startOfNightInHours;
    startOfDawnInHours = d.startOfDawnInHours;
    startTime = d.startTime;
    totalMinutesPerDay = d.totalMinutesPerDay;
    dayDurationInSeconds = dayDuration;
}

void DayNightManager::Save() {
    SaveData::SetInt("numberOfNight", numberOfNight);
    SaveData::SetInt("numberOfDay", fullDay);
}

void DayNightManager::DeleteSave() {
    SaveData::Delete("numberOfNight");
    SaveData::Delete("numberOfDay");
}

void DayNightManager::Awake() {
    state_ = hf::DebugState("DayNightManager", [this] {
        return nlohmann::json{{"fullDay", fullDay},
                              {"numberOfNight", numberOfNight},
                              {"currentHour", currentHour},
                              {"timeText", TimeTextValue()},
                              {"isDay", isDay},
                              {"isNight", isNight},
                              {"isneedUpdate", isneedUpdate},
                              {"dayDurationInSeconds", dayDurationInSeconds},
                              {"TimeOnPaused", TimeOnPaused},
                              {"fullday", fullday}};
    });
    commands_.emplace_back("DayNightManager.ChangeNightTime", hf::DevCommand::NoArgs([this] { ChangeNightTime(); }));
    commands_.emplace_back("DayNightManager.ForceSpeedTime", [this](const std::vector<hf::CommandArg>& args, std::string& error) {
        // Stays unset unless ArgBool succeeds, so it is read only after the check. The usage text
        // fills in when ArgBool left no error of its own.
        bool speed;
        if (args.size() != 1 || !hf::ArgBool(args, 0, speed, error)) {
            if (error.empty()) error = "takes one argument, true or false";
            return false;
        }
        ForceSpeedTime(speed);
        return true;
    });
    commands_.emplace_back("DayNightManager.SetTime", [this](const std::vector<hf::CommandArg>& args, std::string& error) {
        double hours;
        // 24 is refused because it would be midnight of the next day, not an hour of this one.
        if (args.size() != 1 || !hf::ArgNumber(args, 0, hours, error) || hours < 0.0 || hours >= 24.0) {
            if (error.empty()) error = "takes one hour of the day, from 0 to below 24";
            return false;
        }
        SetTime(static_cast<float>(hours));
        return true;
    });
}

void DayNightManager::Start() {
    if (SaveData::Has("progress")) return;  // Load comes one frame later and starts the clock

    numberOfNight = 0;
    isneedUpdate = true;
    _timerForAdvertising = TimeForAdvertising;
    // Called directly because the subscription that counts days is made later, in StartClock; this
    // brings a new game to its first day.
    ChangeDay();
    elapsedMinutes += startTime * 60.f;
    UpdateTimeText();
    StartClock();
    dayDurationInSeconds = speedDuration;
}

void DayNightManager::Load() {
    // Read within 0 to MaxNight. The day is restored as it was, without the step that Start makes
    // through ChangeDay.
    numberOfNight = SaveData::GetIntIn("numberOfNight", 0, MaxNight);
    fullDay = SaveData::GetIntIn("numberOfDay", 0, MaxNight);
    fullday = fullDay;
    dayDurationInSeconds = dayDuration;
    isneedUpdate = true;
    if (auto* t = dayText.Get()) t->text = std::to_string(fullDay);
    elapsedMinutes += LoadTimeInHours * 60.f;
    // The time itself too, so the frame of the load already reads the morning, not midnight.
    WrapTime();
    currentHour = currentTimeInMinutes / 60.f;
    _timerForAdvertising = TimeForAdvertising;
    UpdateTimeText();
    StartClock();
}

void DayNightManager::StartClock() {
    // Raised although the day begins: it marks a starting clock in `trace`; no component acts on
    // it, so the day that follows is unaffected.
    onNightStart.Raise();
    isDay = true;
    isNight = false;
    changeDaySub_ = onFullDayStart.Subscribe([this] { ChangeDay(); });
    running.Raise();
}

void DayNightManager::OnDestroyed() { changeDaySub_.Reset(); }

void DayNightManager::ForceSpeedTime(bool speed) {
    // The duration is the real seconds a whole game day takes at the current rate, so a smaller
    // value runs the clock faster.
    if (speed) dayDurationInSeconds = speedDuration;
    else dayDurationInSeconds = isNight ? nightDuration : dayDuration;
}

void DayNightManager::SetTime(float hours) {
    // Keeps the whole days already in the total and replaces only the hour: with 1440 minutes a
    // day, 1800 elapsed and hours 8, it gives 1440 + 480 = 1920. Events for the new hour wait for
    // the next Update.
    const float dayStart = totalMinutesPerDay * std::floor(elapsedMinutes / totalMinutesPerDay);
    elapsedMinutes = dayStart + hours * 60.f;
}

void DayNightManager::ChangeNightTime() {
    dayDurationInSeconds = dayDuration;
    _timerForAdvertising = TimeForAdvertising;
    // Drops whole days from the total but keeps the hour, so 1800 minutes at hour 6 become 360.
    elapsedMinutes = currentHour * 60.f;
}

void DayNightManager::Death() {
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onDieDay.Raise(fullDay);
}

void DayNightManager::ChangeDay() {
    // Stops at the largest int instead of overflowing.
    fullDay = hf::SaturatingAdd(fullDay, 1);
    fullday = fullDay;
    if (auto* t = dayText.Get()) t->text = std::to_string(fullDay);
}

std::string DayNightManager::TimeTextValue() const {
    const int hours = static_cast<int>(std::floor(currentTimeInMinutes / 60.f));
    const int minutes = static_cast<int>(std::floor(std::fmod(currentTimeInMinutes, 60.f)));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", hours, minutes);
    return buf;
}

void DayNightManager::UpdateTimeText() {
    if (auto* t = timeText.Get()) t->text = TimeTextValue();
}

void DayNightManager::Update() {
    // While stopped or paused, neither the events nor the advertising timer run.
    if (!isneedUpdate || TimeOnPaused) return;
    // With 1440 minutes a day and a duration of 720 s, each real second adds 2 game minutes. The
    // duration divides here, so it must not be zero.
    elapsedMinutes += totalMinutesPerDay / dayDurationInSeconds * hf::Time::Current().deltaTime;
    WrapTime();
    UpdateTimeText();
    CheckDayNight();
    if (fullDay >= FirstAdDay) {
        RunAdTimer();
        if (fullDay == FirstAdDay && !_isModeWindowShown) {
            _isModeWindowShown = true;
            survivalOffer.Raise();
        }
    }
}

void DayNightManager::WrapTime() {
    // floor wraps a total below zero upwards as well: -30 becomes 1410 in a 1440-minute day. The
    // clamp catches rounding at the edges.
    currentTimeInMinutes = elapsedMinutes - totalMinutesPerDay * std::floor(elapsedMinutes / totalMinutesPerDay);
    currentTimeInMinutes = std::clamp(currentTimeInMinutes, 0.f, totalMinutesPerDay);
}

void DayNightManager::CheckDayNight() {
    const float h = currentTimeInMinutes / 60.f;
    currentHour = h;
    // The isNight test makes this fire once, on the first frame past dawn. Setting the total to
    // dawn then removes the overshoot and the days passed: 1801 becomes 360 for a dawn at 6.
    if (startOfDawnInHours <= h && h < NoonInHours && isNight && !isDay) {
        isDay = true;
        isNight = false;
        onDayStart.Raise();
        elapsedMinutes = startOfDawnInHours * 60.f;
        _timerForAdvertising = TimeForAdvertising;
    } else if (h >= startOfNightInHours && h > NoonInHours && isDay && !isNight) {
        isDay = false;
        isNight = true;
        onNightStart.Raise();
        // Listeners get the number before it is raised, so the first night is 0.
        const int index = numberOfNight;
        onNightIsComing.Raise(index);
        // The first night of a game keeps the day rate.
        dayDurationInSeconds = index == 0 ? dayDuration : nightDuration;
        numberOfNight = hf::SaturatingAdd(numberOfNight, 1);
        changeday = true;
        issave = true;
    }
    // The window is an hour wide because a frame may step over midnight itself; changeday keeps it
    // to one pass. onFullDayStart comes first, so the day number has already risen when onFullDay
    // is raised.
    if (0.f <= h && h < 1.f && isNight && changeday) {
        changeday = false;
        onFullDayStart.Raise();
        onFullDay.Raise();
    }
    // issave is set at nightfall, so this happens once per morning. The event goes out before the
    // save, so what its handlers change is already in place.
    if (MorningStepInHours <= h && h < MorningStepInHours + 1.f && issave) {
        onDayIsCopmming.Raise(fullDay);
        issave = false;
        if (SaveData::Has("educationFinish")) {
            SaveManager::Save();
            if (auto* hub = AnalyticsEventsManager::Instance()) hub->onEndDay.Raise();
            auto* creative = Managers::CreativeManager::Instance();
            if (numberOfNight >= FirstCoffeeBreakNight && creative && creative->AdEnabled) coffeeBreak.Raise();
        }
    }
    if (FirstShopCallInHours <= h && h < FirstShopCallInHours + 1.f && !SaveData::Has("educationshop") &&
        fullday == FirstShopCallDay && !firstGotoshop) {
        // Stops the clock through the test at the top of Update until something sets it again.
        isneedUpdate = false;
        firstGotoshop = true;
        onGoToShopAsshole.Raise();
    }
}

void DayNightManager::RunAdTimer() {
    if (_timerForAdvertising >= 0.f) _timerForAdvertising -= hf::Time::Current().deltaTime;
    if (_timerForAdvertising >= 0.f) return;
    _timerForAdvertising = TimeForAdvertising;
    // The timer has already restarted, so one that runs out at night raises nothing and waits a
    // full interval.
    if (isDay) adBreak.Raise();
}
