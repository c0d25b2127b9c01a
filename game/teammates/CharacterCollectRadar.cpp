/*
 * Gathers ripe vegetables around a farmer and reports the nearest on a timer. Finder sweeps, Touch
 * filters and lists what the sweep found, and Nearest chooses from the list for onFindVegetables,
 * or onRelax is raised if nothing is left. The list is also cut from outside the loop: a taken
 * vegetable is removed by its event, and the day event empties it.
 */
#include "game/teammates/CharacterCollectRadar.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/clock/DayNightManager.h"
#include "game/player/VegetablesItem.h"

#include <algorithm>

void CharacterCollectRadar::Awake() {
    takeSub_ = VegetablesItem::onTakeVegetable.Subscribe([this](VegetablesItem* v, hf::GameObject*, bool) { Remove(v); });
    daySub_ = DayNightManager::onDayIsCopmming.Subscribe([this](int) { vegetables.clear(); });
}

void CharacterCollectRadar::Sweep() {
    hf::Physics::OverlapSphere(transform().TransformPoint(center), radius, touching_, hf::kAllLayers, hf::QueryTriggerInteraction::Collide);
    // Sweeping only adds. A listed vegetable stays a candidate after the farmer has moved out of
    // its range, until it is taken, vanishes or the list is cleared.
    for (hf::Collider* c : touching_) Touch(*c);
}

void CharacterCollectRadar::Touch(hf::Collider& other) {
    if (!isActive || !other.CompareTag("Item")) return;
    VegetablesItem* v = other.gameObject().GetComponentInParent<VegetablesItem>();
    if (!v || v->istaken) return;
    if (std::any_of(vegetables.begin(), vegetables.end(), [v](const hf::Handle<VegetablesItem>& h) { return h.Get() == v; })) return;
    vegetables.emplace_back(v);
}

void CharacterCollectRadar::Remove(const VegetablesItem* item) {
    std::erase_if(vegetables, [item](const hf::Handle<VegetablesItem>& h) { return !h || h.Get() == item; });
}

VegetablesItem* CharacterCollectRadar::Nearest(const glm::vec3& from) {
    // Must run before the loop below, which reads through each handle without checking it.
    std::erase_if(vegetables, [](const hf::Handle<VegetablesItem>& h) { return !h || h->istaken; });
    VegetablesItem* best = nullptr;
    float bestDistance = 0.f;
    for (auto& h : vegetables) {
        const float d = glm::distance(from, h->transform().position());
        if (!best || d < bestDistance) {
            best = h.Get();
            bestDistance = d;
        }
    }
    return best;
}

void CharacterCollectRadar::Activate() {
    isActive = true;
    vegetables.clear();
    StopRoutine(finder_);
    finder_ = StartRoutine(Finder());
}

void CharacterCollectRadar::Deactivate() {
    isActive = false;
    vegetables.clear();
    Stop();
}

void CharacterCollectRadar::Stop() {
    // Leaves isActive and the list as they are, unlike Deactivate, which resets both before
    // calling this.
    StopRoutine(finder_);
    finder_ = 0;
}

hf::Routine CharacterCollectRadar::Finder() {
    for (;;) {
        co_await hf::WaitSeconds(FinderPeriod);
        Sweep();
        VegetablesItem* v = Nearest(transform().position());
        if (!v) {
            // Raised at every empty look, not just the first, so listeners must bear repeated
            // calls.
            onRelax.Raise();
            continue;
        }
        nearestTarget = v;
        onFindVegetables.Raise(v);
    }
}
