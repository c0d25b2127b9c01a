#pragma once
// The pointing finger of the tutorial on the HUD. It glides to a widget on real time (the shop
// pauses the game) and, once `scale` is set, taps there: it swells and shrinks until moved again.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <functional>

namespace hf {
class Widget;
}

class Finger final : public hf::Component {
public:
    static constexpr float TapRate = 6.f;      // rad/s of the swell
    static constexpr float TapSwell = 0.18f;   // share of its size
    static constexpr glm::vec2 TipOffset{26.f, -34.f};  // canvas units from the target's centre, y up

    hf::Handle<hf::Widget> widget;
    bool scale = false;  // the tap animation

    glm::vec2 Position() const;
    void PlaceAt(glm::vec2 position);
    void Show(bool show);
    bool IsShown() const;
    // Glides over `seconds` of real time to the widget and calls `arrived` there.
    void MoveTo(const hf::Widget& to, float seconds, std::function<void()> arrived);
    // Where a widget's centre is, in the finger's y-up canvas units.
    glm::vec2 CentreOf(const hf::Widget& w) const;

    void Awake() override;

private:
    void Update() override;
    glm::vec2 size_{0.f};
    glm::vec2 from_{0.f}, to_{0.f};
    float duration_ = 0.f, elapsed_ = 0.f;
    bool moving_ = false;
    std::function<void()> arrived_;
};
