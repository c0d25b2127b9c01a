#pragma once
// The volume round the forest: a player who walks out of it after a pass closes the forest
// behind them.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Managers {

class SurvivalModeZonePoint;

class ExitForestZone final : public hf::Component {
public:
    hf::Handle<SurvivalModeZonePoint> _survivalModeZonePoint;

    void OnTriggerExit(hf::Collider& other) override;
};

}  // namespace Managers
