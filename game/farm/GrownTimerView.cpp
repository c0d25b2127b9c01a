/*
 * Turns the game clock into the overlay's fill each frame, and plays a short scale pop when the
 * garden raises OnGrownUp. The overlay is hidden while the pop runs and shown again at its end.
 */
#include "game/farm/GrownTimerView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/clock/DayNightManager.h"
#include "game/core/SaveData.h"
#include "game/farm/GardenManager.h"

float GrownTimerView::FillAt(float currentTimeInMinutes, float totalMinutesPerDay) {
    float m = currentTimeInMinutes - 360.f;
    // Times before 06:00 belong to the cycle begun the day before. In a day of 1440 minutes, 12:00
    // gives 0.75, while 05:00 gives -60, wrapped to 1380, so about 0.04.
    if (m < 0.f) m += totalMinutesPerDay;
    return 1.f - m / totalMinutesPerDay;
}

void GrownTimerView::Awake() { _startScale = transform().localScale; }

void GrownTimerView::Start() {
    gameObject().SetActive(SaveData::Has("educationFinish"));
    if (auto* garden = _gardenManager.Get()) grownSub_ = garden->OnGrownUp.Subscribe([this] { Pop(); });
}

void GrownTimerView::Update() {
    auto* clock = _dayNightManager.Get();
    auto* overlay = _overlay.Get();
    if (!clock || !overlay) return;
    overlay->fillAmount = FillAt(clock->currentTimeInMinutes, clock->totalMinutesPerDay);
}

void GrownTimerView::Pop() {
    auto* overlay = _overlay.Get();
    if (overlay) overlay->gameObject().SetActive(false);
    const hf::TweenOptions real{.clock = hf::TweenClock::Real};
    hf::Tweens::Scale(transform(), _startScale * Multiplier, Duration, real);
    // The delay starts this as the first half ends. Both targets come from _startScale, not the
    // current size, so repeated pops do not add up.
    hf::Tweens::Scale(transform(), _startScale, Duration, {.clock = hf::TweenClock::Real, .delay = Duration, .onComplete = [this] {
                                                         if (auto* o = _overlay.Get()) o->gameObject().SetActive(true);
                                                     }});
}
