/*
 * Passes the shop's requests for placeable objects on to the ObjectManager, turning a kind into
 * its template on the way; without a manager there are no kinds, no free slot and no spawn.
 */
#include "game/scenes/ShopObjectDelivery.h"

#include "game/placeables/InteractibleObjects.h"
#include "game/placeables/ObjectManager.h"

std::vector<TypeInteractible> ShopObjectDelivery::Kinds() const {
    std::vector<TypeInteractible> out;
    if (const auto* slots = ObjectManager::Instance())
        for (auto& t : slots->interactibleObjects)
            if (const auto* o = t.Get()) out.push_back(o->typeInteractible);
    return out;
}

bool ShopObjectDelivery::IsHasSlotWhenTryBut(TypeInteractible kind) {
    const auto* slots = ObjectManager::Instance();
    return slots && slots->IsHasSlotWhenTryBut(slots->TemplateOf(kind));
}

void ShopObjectDelivery::SpawnGood(TypeInteractible kind, int count) {
    if (auto* slots = ObjectManager::Instance()) slots->SpawnGood(slots->TemplateOf(kind), count);
}
