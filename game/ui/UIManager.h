#pragma once
// The farm HUD. Its speed-time switch drives the clock's fast rate.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class CoffeeBreakWindow;

class UIManager final : public hf::Component {
public:
    static inline hf::Event<bool> onSpeedTime{"UIManager.onSpeedTime"};

    hf::Handle<CoffeeBreakWindow> coffeeBreakWindow;
    void ShowCoffeeBreakWindow();
};
