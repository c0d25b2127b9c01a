#include "game/ui/UIManager.h"

#include "game/ui/CoffeeBreakWindow.h"

void UIManager::ShowCoffeeBreakWindow() {
    if (auto* w = coffeeBreakWindow.Get()) w->Initialize();
}
