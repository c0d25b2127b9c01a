/*
 * Keeps the list of enabled flashes that EffectGeometry reads, and works out each one's size and
 * alpha from the share of `duration` that has passed.
 */
#include "engine/render/Flash.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace hf {
namespace {
std::vector<Flash*>& Registry() {
    static std::vector<Flash*> flashes;
    return flashes;
}
}  // namespace

Flash::~Flash() { std::erase(Registry(), this); }

void Flash::OnEnable() { Registry().push_back(this); }

void Flash::OnDisable() {
    std::erase(Registry(), this);
    playing_ = false;
}

const std::vector<Flash*>& Flash::All() { return Registry(); }

void Flash::Update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime;
    if (elapsed_ >= duration) playing_ = false;
}

Color Flash::currentColor() const {
    Color c = color;
    c.a *= std::clamp(1.f - Progress(), 0.f, 1.f);
    return c;
}

// With size 0.35 and endSizeFactor 0.6, a flash halfway through is 0.35 * 0.8 = 0.28 m wide.
float Flash::currentSize() const { return size * (1.f + (endSizeFactor - 1.f) * std::clamp(Progress(), 0.f, 1.f)); }

}  // namespace hf
