/*
 * Moves and pulses one HUD widget for the courses. MoveTo records start, end and duration, Update
 * interpolates between them frame by frame and calls the callback on arrival, and callers usually
 * set scale there to begin the pulse. PlaceAt and hiding cancel a glide without calling it.
 */
#include "game/tutorial/Finger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

void Finger::Awake() {
    // The resting size; Update scales from it each time, so the pulse cannot add up.
    if (auto* w = widget.Get()) size_ = w->layout.sizeDelta;
}

glm::vec2 Finger::Position() const {
    const auto* w = widget.Get();
    return w ? w->layout.anchoredPosition : glm::vec2{0.f};
}

void Finger::PlaceAt(glm::vec2 position) {
    moving_ = false;
    if (auto* w = widget.Get()) w->layout.anchoredPosition = position;
}

void Finger::Show(bool show) {
    if (!show) {
        moving_ = false;
        scale = false;
    }
    gameObject().SetActive(show);
}

bool Finger::IsShown() const { return gameObject().activeSelf(); }

glm::vec2 Finger::CentreOf(const hf::Widget& w) const {
    // The finger's own position counts up from the bottom-left of what it sits in.
    const auto* own = widget.Get();
    const hf::UiRect r = w.Rect(), in = own ? own->parentRect() : hf::UiRect{};
    // Flips a y-down rectangle into y-up: x 100, y 50, 40 by 20 inside a parent at 0, 0 of height
    // 600 gives 120, 540.
    return {r.x + r.w * 0.5f - in.x, in.y + in.h - (r.y + r.h * 0.5f)};
}

void Finger::MoveTo(const hf::Widget& to, float seconds, std::function<void()> arrived) {
    scale = false;
    from_ = Position();
    // Worked out once, so a target that moves during the glide is not followed.
    to_ = CentreOf(to) + TipOffset;
    duration_ = std::max(seconds, 0.f);
    elapsed_ = 0.f;
    arrived_ = std::move(arrived);
    moving_ = true;
    if (duration_ == 0.f) Update();
}

void Finger::Update() {
    auto* w = widget.Get();
    if (!w) return;
    if (moving_) {
        elapsed_ += hf::Time::Current().unscaledDeltaTime;
        const float k = duration_ > 0.f ? std::min(elapsed_ / duration_, 1.f) : 1.f;
        w->layout.anchoredPosition = from_ + (to_ - from_) * k;
        if (k >= 1.f) {
            // Both the flag and the callback are taken away before the call, so the callback may
            // start a new MoveTo without having it overwritten.
            moving_ = false;
            if (auto done = std::move(arrived_)) done();
        }
    }
    // The sine is mapped to 0..1, so the size runs from 1 to 1.18 times the resting size, and
    // returns to 1 when scale is off.
    const float swell = scale ? 1.f + TapSwell * (0.5f + 0.5f * std::sin(static_cast<float>(hf::Time::Current().unscaledTime) * TapRate)) : 1.f;
    w->layout.sizeDelta = size_ * swell;
}
