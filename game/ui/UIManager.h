#pragma once
// The farm HUD. Its speed-time switch drives the clock's fast rate; it owns the game-over window
// and opens the pause window, from its pause button or from the back button (Esc, a gamepad's
// Start).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hf {
class Button;
class GameObject;
class Text;
}  // namespace hf
class CoffeeBreakWindow;
class PauseManager;
class SceneLoader;
class UiWindowsManager;

class UIManager final : public hf::Component {
public:
    static inline hf::Event<bool> onSpeedTime{"UIManager.onSpeedTime"};

    hf::Handle<CoffeeBreakWindow> coffeeBreakWindow;
    hf::Handle<hf::GameObject> gameOverWindow;
    hf::Handle<hf::Button> restartButton, restartFromLastSave, pauseButton;
    hf::Handle<hf::Text> moneyText;

    void Construct(PauseManager* pauseManager, SceneLoader* sceneLoader);

    // The balance read-out.
    void MoneyChange(int money);
    void ShowCoffeeBreakWindow();
    void ShowGameOverWindow();
    // Start over: the saved game and the tutorial flag go, and a fresh farm loads.
    void Restart();
    // Reload the farm, which then loads the morning's save.
    void RestartWithProgress();
    void ProgressLoad();
    // Does nothing while the game is over or something else holds the game paused (the shop, a
    // menu, the start-of-day panel, an ad): its own close would resume under them.
    void Pause();
    // The top window takes it; with none open the game pauses, unless it is over.
    void BackButton();
    bool IsGameOver() const;

    void Inject(hf::Services& services) override;
    void Start() override;
    void Update() override;

private:
    PauseManager* _pauseManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    hf::Handle<UiWindowsManager> windows_;
    hf::Subscription gameOverSub_, adSub_, restartSub_, continueSub_, pauseSub_, moneySub_;
};
