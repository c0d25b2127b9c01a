#include "game/scenes/ClockConnections.h"

#include "game/core/SaveData.h"

#include "game/clock/DayNightManager.h"
#include "game/economy/MoneyManager.h"
#include "game/player/PlayerHealth.h"
#include "game/shop/ShopManager.h"
#include "game/ui/CoffeeBreakWindow.h"
#include "game/ui/UIManager.h"
#include "game/zombies/FirstWaveZombie.h"

void ClockConnections::Connect(DayNightManager& clock, UIManager* uiManager, CoffeeBreakWindow* coffeeBreakWindow) {
    clock_ = &clock;
    uiManager_ = uiManager;
    coffeeBreakWindow_ = coffeeBreakWindow;
    // The clock starts in its own Start (a new game) or one frame later (a load): what only a
    // running clock follows is linked then, as often as it starts.
    runningSub_ = clock.running.Subscribe([this] { LinkRunningClock(); });
    adBreakSub_ = clock.adBreak.Subscribe([this] {
        if (auto* ui = uiManager_.Get()) ui->ShowCoffeeBreakWindow();
        // Adding nothing still plays the coin sound that announces the break.
        if (auto* money = MoneyManager::Instance()) money->AddMoney(0);
    });
    coffeeBreakSub_ = clock.coffeeBreak.Subscribe([this] {
        if (auto* w = coffeeBreakWindow_.Get()) w->Initialize();
    });
    speedSub_ = UIManager::onSpeedTime.Subscribe([this](bool speed) {
        if (auto* c = clock_.Get()) c->ForceSpeedTime(speed);
    });
    firstVisitSub_ = ShopManager::onFirstVisit.Subscribe([this] {
        if (auto* c = clock_.Get()) c->NeedUpdate();
        if (auto* ui = uiManager_.Get()) ui->StopGoToShop();
    });
}

void ClockConnections::LinkRunningClock() {
    firstWaveSub_ = FirstWaveZombie::onFinishFirstWave.Subscribe([this] {
        if (auto* c = clock_.Get()) c->ChangeNightTime();
        // Won once: from now on a rank on the boards makes the HUD's leaderboard button usable.
        SaveData::SetInt("FirstBattle", 1);
    });
    deathSub_ = PlayerHealth::onDeath.Subscribe([this] {
        if (auto* c = clock_.Get()) c->Death();
    });
}
