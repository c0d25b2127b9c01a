#pragma once
// A planting display of its own, tied to no bed: planting reveals its vegetables one by one.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace hf {
class GameObject;
}

class GardenUnit final : public hf::Component {
public:
    static constexpr float Step = 0.3f;  // s between two vegetables coming up

    std::vector<hf::Handle<hf::GameObject>> startVegetables;  // revealed by planting, in order
    std::vector<hf::Handle<hf::GameObject>> vegetablesItems;  // hidden at start

    void Plant();

    void Awake() override;

private:
    hf::Routine Reveal();
};
