#pragma once
// A ripe vegetable standing on a garden bed, waiting to be picked up. Taken once per appearance:
// by the player it flies to the player first, by a teammate it is taken on the spot.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/IItem.h"
#include "game/core/VegetablesType.h"

#include <glm/glm.hpp>

#include <string>

namespace hf {
class Collider;
class GameObject;
class MeshRenderer;
}  // namespace hf

class VegetablesItem final : public hf::Component, public IItem {
public:
    static constexpr float FlightTime = 0.1f;  // s to reach the player

    static inline hf::Event<glm::vec3> onReadyToTake{"VegetablesItem.onReadyToTake"};
    static inline hf::Event<VegetablesItem*, hf::GameObject*, bool> onTakeVegetable{"VegetablesItem.onTakeVegetable"};

    VegetablesType type = VegetablesType::Non;
    std::string imageSprite;
    hf::Handle<hf::MeshRenderer> outline;
    hf::Handle<hf::Collider> coll;
    bool istaken = false;
    bool isSound = false;
    glm::vec3 _position{0.f};  // where it was harvested
    hf::Event<> onTake{"VegetablesItem.onTake"};

    void TakeItem(bool isSound) override;
    void DropItem() override {}
    void Indicate() override;
    void StopIndicate() override;
    void OnAnimationComplete();

    // Every appearance starts untaken, takeable and not highlighted.
    void OnEnable() override;
};
