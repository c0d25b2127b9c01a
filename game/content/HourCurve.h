#pragma once
// A value over the hours of a day, linear between its keys and repeating every 24 hours, so the
// key after the last one is the first key of the next day.
#include "engine/render/Color.h"

#include <vector>

class ContentNode;

class HourCurve {
public:
    static constexpr float HoursPerDay = 24.f;
    struct Key {
        float hour;  // [0, 24)
        hf::Color value;
    };

    HourCurve() = default;
    explicit HourCurve(std::vector<Key> keys);

    // A list of {"hour", "value"} keys in rising hour order, each value in [min, max].
    static HourCurve Numbers(const ContentNode& list, double min, double max);
    // A list of {"hour", "color"} keys in rising hour order.
    static HourCurve Colors(const ContentNode& list);

    // Any hour, also past 24 or below 0.
    float Number(float hour) const { return Evaluate(hour).r; }
    hf::Color Color(float hour) const { return Evaluate(hour); }
    const std::vector<Key>& keys() const { return keys_; }

private:
    hf::Color Evaluate(float hour) const;
    std::vector<Key> keys_;
};
