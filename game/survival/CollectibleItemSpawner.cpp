/*
 * Queues rewards and instantiates their copies over time from a coroutine. Initialize fills
 * pending_, SpawnAll drains it at the set interval, and SpawnOne places each item and records it
 * for ItemsLeft.
 */
#include "game/survival/CollectibleItemSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

#include <cmath>

namespace Managers {

void CollectibleItemSpawner::Start() { dice_ = hf::RandomStream(DiceSalt); }

// An item counts as taken once it is destroyed or inactive in the hierarchy.
int CollectibleItemSpawner::ItemsLeft() const {
    int left = 0;
    for (const auto& h : spawned_)
        if (const auto* item = h.Get(); item && item->activeInHierarchy()) ++left;
    return left;
}

void CollectibleItemSpawner::Initialize(const Reward::ResourceRewardData& reward, hf::Transform& spawnPoint) {
    if (reward.ResCount <= 0 || !reward.ResourceTemplate.build) return;
    pending_.push_back({reward, &spawnPoint.gameObject()});
    // While the routine runs, a new reward only joins the queue and is picked up by its outer
    // loop.
    if (!running_) StartRoutine(SpawnAll());
}

hf::Routine CollectibleItemSpawner::SpawnAll() {
    running_ = true;
    // Spans all rewards of one run: 3 coins and then 2 ammo packs at 0.3 s come at 0, 0.3, 0.6,
    // 0.9 and 1.2 s.
    bool first = true;
    while (!pending_.empty()) {
        const Pending next = pending_.front();
        pending_.pop_front();
        _spawnedItemsCount = 0;
        while (_spawnedItemsCount < next.reward.ResCount) {
            if (!first) co_await hf::WaitSeconds(_spawnInterval);
            first = false;
            hf::GameObject* point = next.point.Get();
            // The point may vanish during the wait; the rest of this reward is then dropped and
            // the next one tried.
            if (!point) break;
            SpawnOne(next.reward, *point);
            ++_spawnedItemsCount;
        }
    }
    running_ = false;
}

void CollectibleItemSpawner::SpawnOne(const Reward::ResourceRewardData& reward, hf::GameObject& point) {
    // Uniform over the disc: the square root keeps the middle from crowding.
    const float angle = dice_.Range(0.f, 2.f * 3.14159265f);
    const float distance = _spawnRadius * std::sqrt(dice_.Value());
    const glm::vec3 at = point.transform().position() + glm::vec3(std::cos(angle) * distance, 0.f, std::sin(angle) * distance);
    hf::GameObject* item = hf::Resources::Instantiate(reward.ResourceTemplate, gameObject().scene());
    item->transform().SetPosition(at);
    item->transform().SetEulerAngles({0.f, 0.f, 0.f});
    std::erase_if(spawned_, [](const hf::Handle<hf::GameObject>& h) { return !h.Get(); });
    spawned_.emplace_back(item);
}

}  // namespace Managers
