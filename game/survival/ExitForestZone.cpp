/*
 * Reacts to the player leaving the trigger and closes the forest zone, but only once that zone
 * reports the level passed.
 */
#include "game/survival/ExitForestZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/flow/Player.h"
#include "game/survival/SurvivalModeZonePoint.h"

namespace Managers {

void ExitForestZone::OnTriggerExit(hf::Collider& other) {
    if (!other.gameObject().GetComponent<Player>()) return;
    auto* zone = _survivalModeZonePoint.Get();
    if (zone && zone->IsLevelPassed()) zone->CloseForestZone();
}

}  // namespace Managers
