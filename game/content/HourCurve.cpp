/*
 * Turns a list of keyed hours into a curve and reads it at a given hour by mixing the two keys
 * around it. Both loaders share ReadKeys, which enforces the rising order that Evaluate's search
 * depends on. A number is stored as a grey colour, so one evaluation serves both kinds and Number
 * reads the red channel back.
 */
#include "game/content/HourCurve.h"

#include "game/content/ContentNode.h"

#include <cmath>
#include <string>
#include <utility>

namespace {
template <typename ReadValue>
std::vector<HourCurve::Key> ReadKeys(const ContentNode& list, ReadValue readValue) {
    std::vector<HourCurve::Key> keys;
    for (const ContentNode& k : list.Items(1)) {
        const float hour = static_cast<float>(k.Number("hour", 0.0, 23.999));
        // The comparison is made on the rounded floats, so two hours that differ in the file but
        // meet as floats are refused as well.
        if (!keys.empty() && hour <= keys.back().hour)
            k.Fail("hour", "must be later than the key before it (" + std::to_string(keys.back().hour) + ")");
        keys.push_back({hour, readValue(k)});
    }
    return keys;
}

hf::Color Mix(const hf::Color& a, const hf::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

HourCurve::HourCurve(std::vector<Key> keys) : keys_(std::move(keys)) {}

HourCurve HourCurve::Numbers(const ContentNode& list, double min, double max) {
    return HourCurve(ReadKeys(list, [&](const ContentNode& k) {
        const float v = static_cast<float>(k.Number("value", min, max));
        return hf::Color{v, v, v, 1.f};
    }));
}

HourCurve HourCurve::Colors(const ContentNode& list) {
    return HourCurve(ReadKeys(list, [](const ContentNode& k) { return k.Color("color"); }));
}

hf::Color HourCurve::Evaluate(float hour) const {
    if (keys_.empty()) return {0.f, 0.f, 0.f, 1.f};
    const float h = hour - HoursPerDay * std::floor(hour / HoursPerDay);
    // The span holding h; before the first key it starts at the last key of the day before.
    std::size_t next = 0;
    while (next < keys_.size() && keys_[next].hour <= h) ++next;
    // When h is past the last key, next equals the size and the modulo wraps b to the first key.
    // With keys at 6 and 18, hour 3 gives a = 18 and b = 6: span -12 becomes 12, into -15 becomes
    // 9, and the mix is 0.75. A single key is both a and b, so its value holds all day.
    const Key& b = keys_[next % keys_.size()];
    const Key& a = keys_[(next + keys_.size() - 1) % keys_.size()];
    float span = b.hour - a.hour;
    float into = h - a.hour;
    if (span <= 0.f) span += HoursPerDay;
    if (into < 0.f) into += HoursPerDay;
    return Mix(a.value, b.value, span > 0.f ? into / span : 0.f);
}
