#pragma once
// A ripe vegetable standing on a garden bed, waiting to be picked up. Taken once per appearance:
// by the player it flies to the player first, by a teammate it is taken on the spot.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/IItem.h"
#include "game/core/VegetablesType.h"

#include <glm/glm.hpp>

#include <functional>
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
    // Parts of this object, so they live exactly as long; not handles, which the pool ends each
    // time it hands the vegetable out again.
    hf::MeshRenderer* outline = nullptr;
    hf::Collider* coll = nullptr;
    bool istaken = false;
    bool isSound = false;
    // Set by the bed it grew on: takes the picked vegetable back. The bed knows the vegetable, not
    // the other way round.
    std::function<void(VegetablesItem&)> _returnToBed;
    glm::vec3 _position{0.f};  // its harvest point
    hf::Event<> onTake{"VegetablesItem.onTake"};

    void TakeItem(bool isSound) override;
    void DropItem() override {}
    void Indicate() override;
    void StopIndicate() override;
    void OnAnimationComplete();
    void SetPositionAndBed(glm::vec3 position, std::function<void(VegetablesItem&)> returnToBed);

    // Every appearance starts untaken, takeable and not highlighted.
    void OnEnable() override;
};
