#pragma once
// Pops reward items out round a point, one at a time: every copy of a reward, then the next
// reward handed over, each at its own random spot within the radius.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "game/survival/ResourceRewardData.h"

#include <deque>
#include <vector>

namespace Managers {

class CollectibleItemSpawner final : public hf::Component {
public:
    float _spawnRadius = 2.f;    // m
    float _spawnInterval = 0.3f; // s of game time between items
    int _spawnedItemsCount = 0;  // items of the reward being spawned so far
    static constexpr std::uint32_t DiceSalt = 0x72657761u;

    // Reward items out and not yet taken.
    int ItemsLeft() const;

    void Start() override;

    void Initialize(const Reward::ResourceRewardData& reward, hf::Transform& spawnPoint);

private:
    struct Pending {
        Reward::ResourceRewardData reward;
        hf::Handle<hf::GameObject> point;
    };
    hf::Routine SpawnAll();
    void SpawnOne(const Reward::ResourceRewardData& reward, hf::GameObject& point);

    std::deque<Pending> pending_;
    std::vector<hf::Handle<hf::GameObject>> spawned_;
    bool running_ = false;
    hf::RandomStream dice_;
};

}  // namespace Managers
