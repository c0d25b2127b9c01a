/*
 * Hides both vegetable lists on waking, then shows the start list on a timer when planted.
 */
#include "game/farm/GardenUnit.h"

#include "engine/core/GameObject.h"

void GardenUnit::Awake() {
    for (auto& v : vegetablesItems)
        if (v) v->SetActive(false);
    for (auto& v : startVegetables)
        if (v) v->SetActive(false);
}

void GardenUnit::Plant() { StartRoutine(Reveal()); }

hf::Routine GardenUnit::Reveal() {
    for (std::size_t i = 0; i < startVegetables.size(); ++i) {
        // The first appears at once; with five, the last follows after 1.2 s.
        if (i > 0) co_await hf::WaitSeconds(Step);
        if (auto* v = startVegetables[i].Get()) v->SetActive(true);
    }
}
