#pragma once
// The HUD clock of the next crop: a radial fill, full at 06:00, that empties toward the next
// morning, and a pop each time the farm regrows. Shown once the tutorial is finished.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace hf {
class Image;
}
class DayNightManager;
class GardenManager;

class GrownTimerView final : public hf::Component {
public:
    static constexpr float Duration = 0.5f;    // s of real time for each half of the pop
    static constexpr float Multiplier = 1.3f;  // the pop's size

    hf::Handle<hf::Image> _overlay;
    hf::Handle<DayNightManager> _dayNightManager;
    hf::Handle<GardenManager> _gardenManager;

    // The fill for a time of day, minutes since midnight.
    static float FillAt(float currentTimeInMinutes, float totalMinutesPerDay);

    void Awake() override;
    void Start() override;

private:
    void Update() override;
    void Pop();
    glm::vec3 _startScale{1.f};
    hf::Subscription grownSub_;
};
