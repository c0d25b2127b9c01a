#pragma once
// The farm's clock: scaled time becomes 24-hour game time; day and night begin, days and nights
// are counted, and the events that drive the loop go out. Saved as the night count and the day.
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/content/ClockData.h"
#include "game/core/Saver.h"

#include <string>
#include <vector>

namespace hf {
class Text;
}

// The clock only keeps time and raises events; the scene connects what moves it (the HUD's
// speed button, the first shop visit, the first battle, the player's death) and what it calls for
// (ad and coffee breaks, the survival offer) through the methods and hooks below.
class DayNightManager final : public Saver {
public:
    static constexpr float TimeForAdvertising = 100.f;  // s of running day time between ad breaks
    static constexpr float NoonInHours = 12.f;            // splits the dawn check from the dusk check
    static constexpr float MorningStepInHours = 6.f;      // the morning step (offer, wages, save) runs 06:00-07:00
    static constexpr float LoadTimeInHours = 6.f;         // a loaded game resumes at dawn of the saved day
    static constexpr float FirstShopCallInHours = 21.f;   // on day 2 the clock stops here until the first shop visit
    static constexpr int FirstShopCallDay = 2;
    static constexpr int MaxNight = 100000;               // days and nights a saved game may count
    static constexpr int FirstAdDay = 3;                  // ad breaks and the survival offer begin on this day
    static constexpr int FirstCoffeeBreakNight = 2;       // the morning coffee break needs this many nights behind

    static inline hf::Event<int> onNightIsComing{"DayNightManager.onNightIsComing"};
    static inline hf::Event<int> onDayIsCopmming{"DayNightManager.onDayIsCopmming"};
    static inline hf::Event<> onFullDay{"DayNightManager.onFullDay"};
    static inline hf::Event<> onGoToShopAsshole{"DayNightManager.onGoToShopAsshole"};
    // A static copy of fullDay that can be read without the object and keeps its value after it is
    // gone. ChangeDay and Load refresh it, so code that sets fullDay must set this too.
    static inline int fullday = 0;
    static int GetFullDay() { return fullday; }

    hf::Event<> onNightStart{"DayNightManager.onNightStart"};
    hf::Event<> onDayStart{"DayNightManager.onDayStart"};
    hf::Event<> onFullDayStart{"DayNightManager.onFullDayStart"};

    // Content.
    float dayDuration = 514.f;
    float nightDuration = 432.f;
    float speedDuration = 60.f;
    float startOfNightInHours = 20.f;
    float startOfDawnInHours = 6.f;
    float startTime = 8.f;
    float totalMinutesPerDay = 1440.f;
    hf::Handle<hf::Text> timeText;
    hf::Handle<hf::Text> dayText;
    void Configure(const ClockData& data);

    // Hooks for the scene; unnamed, so `trace` leaves them out.
    hf::Event<> running;        // the clock has (re)started: link what moves a running clock now
    hf::Event<> adBreak;        // every TimeForAdvertising s of daylight from FirstAdDay
    hf::Event<> coffeeBreak;    // the morning after the save, when ads are on
    hf::Event<> survivalOffer;  // once, on FirstAdDay

    // State.
    float elapsedMinutes = 0.f;
    // Time of day, from 0 up to totalMinutesPerDay, derived from elapsedMinutes in Update. Writing
    // to it has no lasting effect.
    float currentTimeInMinutes = 0.f;
    float currentHour = 0.f;
    // Real seconds that 24 game hours take at the present rate. It switches between the three
    // durations above.
    float dayDurationInSeconds = 514.f;
    bool isDay = false;
    bool isNight = false;
    int numberOfNight = 0;
    int fullDay = 0;
    // Set at dusk, cleared after midnight.
    bool changeday = false;
    // Set at dusk, cleared in the hour from 06:00.
    bool issave = false;
    // Independent of TimeOnPaused: time runs when this is true and that is false, so ending a
    // pause does not end the wait for the shop.
    bool isneedUpdate = false;
    bool TimeOnPaused = false;
    bool firstGotoshop = false;
    float timerForAdvertising() const { return _timerForAdvertising; }

    void Save() override;
    void Load() override;
    void DeleteSave() override;

    void ForceSpeedTime(bool speed);
    void ChangeNightTime();
    void NeedUpdate() { isneedUpdate = true; }
    // Moves the clock to an hour of the day it is on; the hour's events follow on the next frame.
    void SetTime(float hours);
    void OnPauseTime(bool isPaused) { TimeOnPaused = isPaused; }
    void Death();
    void ChangeDay();
    void UpdateTimeText();
    std::string TimeTextValue() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnDestroyed() override;
    void CheckDayNight();
    // currentTimeInMinutes from elapsedMinutes, wrapped into one day.
    void WrapTime();
    void RunAdTimer();
    void StartClock();

    float _timerForAdvertising = TimeForAdvertising;
    bool _isModeWindowShown = false;
    hf::Subscription changeDaySub_;
    hf::DebugState state_;
    std::vector<hf::DevCommand> commands_;
};
