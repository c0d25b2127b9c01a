#pragma once
// The day-3 offer to try the survival mode in the forest.
#include "game/ui/IUiWindow.h"

class TrySurvivalModeWindow final : public IUiWindow {
public:
    static constexpr const char* TypeName = "TrySurvivalModeWindow";
};
