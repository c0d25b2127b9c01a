#pragma once
// A world pointer of the tutorial: a bobbing mark on the HUD over its target, with the distance.
// It starts tracking when `Init` is called and switches off, once, when its target is taken away
// (the object goes inactive or is destroyed) or when `DestroyPointer` is called.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <functional>

namespace hf {
class GameObject;
class Text;
class WorldAnchor;
}  // namespace hf

class VegetableItemPointer;

class TutorialPointer final : public hf::Component {
public:
    static constexpr float BobHeight = 0.4f;  // m
    static constexpr float BobRate = 3.f;     // rad/s

    // Finds what to point at when the pointer starts: a vegetable exists only once its bed is ripe.
    std::function<hf::GameObject*()> findTarget;
    hf::Handle<hf::GameObject> target;
    hf::Handle<hf::WorldAnchor> anchor;
    hf::Handle<hf::Text> distanceText;
    float height = 2.f;  // m above the target
    hf::Event<> onSwitchOff{"Pointer.onSwitchOff"};
    hf::Handle<VegetableItemPointer> edgeArrow;  // on a vegetable target while it is pointed at

    void Init();
    void DestroyPointer();
    bool IsTracking() const { return tracking_; }
    bool IsSwitchedOff() const { return switchedOff_; }

private:
    void Update() override;
    bool tracking_ = false;
    bool switchedOff_ = false;
};
