/*
 * Counts a played flash's game time frame by frame and derives its size and fading alpha from the
 * share of the duration gone.
 */
#include "engine/render/Flash.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace hf {

Flash::~Flash() { Delist(*this); }

void Flash::OnEnable() { Enlist(*this); }

void Flash::OnDisable() {
    Delist(*this);
    playing_ = false;
}

const std::vector<Flash*>& Flash::All() { return EnabledOfRun<Flash>(); }

void Flash::Update() {
    if (!playing_) return;
    elapsed_ += Time::Current().deltaTime;
    if (elapsed_ >= duration) playing_ = false;
}

Color Flash::currentColor() const {
    Color c = color;
    c.a *= std::clamp(1.f - Progress(), 0.f, 1.f);
    return c;
}

// Halfway through, the defaults give 0.35 * (1 - 0.4 * 0.5) = 0.28 m.
float Flash::currentSize() const { return size * (1.f + (endSizeFactor - 1.f) * std::clamp(Progress(), 0.f, 1.f)); }

}  // namespace hf
