#pragma once
// The farm HUD. Its speed-time switch drives the clock's fast rate; it owns the game-over window
// and opens the pause window, from its pause button or from the back button (Esc, a gamepad's
// Start).
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenSequence.h"
#include "game/core/VegetablesType.h"

#include <string>
#include <vector>

namespace hf {
class Button;
class CanvasGroup;
class Collider;
class GameObject;
class Text;
}  // namespace hf
class CoffeeBreakWindow;
class GardenBed;
class InteractibleObjects;
class PauseManager;
class SceneLoader;
class Teammate;
class UiWindowsManager;

class UIManager final : public hf::Component {
public:
    // The take button's object, for the slots to take.
    static inline hf::Event<InteractibleObjects*> onTakeInteractible{"UIManager.onTakeInteractible"};
    static inline hf::Event<bool> onSpeedTime{"UIManager.onSpeedTime"};
    static inline hf::Event<GardenBed*> onShowGardenMenu{"UIManager.onShowGardenMenu"};
    static inline hf::Event<> onShowShop{"UIManager.onShowShop"};
    static inline hf::Event<> onOpenDoor{"UIManager.onOpenDoor"};
    static constexpr const char* NeedKeyText = "You need to find the key";
    static inline hf::Event<Teammate*> onShowTeammateMenu{"UIManager.onShowTeammateMenu"};

    hf::Handle<CoffeeBreakWindow> coffeeBreakWindow;
    hf::Handle<hf::GameObject> gameOverWindow;
    hf::Handle<hf::Button> restartButton, restartFromLastSave, leadersButton, pauseButton;
    // The controls and banners a dead player has no use for.
    std::vector<hf::Handle<hf::GameObject>> hideOnDeath;
    // Darkens the view between the death and the game-over window.
    hf::Handle<hf::CanvasGroup> deathFade;
    static constexpr float DeathFadeAlpha = 0.6f;
    hf::Handle<hf::Button> manageGardenButton, closeShop, speedButton;
    bool isSpeedTime = false;
    hf::Handle<hf::GameObject> shopButton, shopPanel;
    hf::Handle<hf::Button> doorButton;
    // The message panel of doors and keys; it hides itself again.
    hf::Handle<hf::GameObject> blockDoor;
    hf::Handle<hf::Text> blockDoorKeyInfo;
    // The bed whose zone the player entered last; the HUD only hands it on, so it never needs the
    // farm's headers.
    hf::Handle<GardenBed> currentBed;
    hf::Handle<hf::Text> moneyText;
    // The marks; the self-hiding ones switch themselves off again.
    hf::Handle<hf::GameObject> normalDayMark, redDayMark, headShotMark, saveMark, moneyAmount, goToShopObject;
    hf::Handle<hf::Text> moneyAmountText, savemarkNumberDay, savemarkCountdead;

    // The standing task of the yard: every vegetable count change brings it one nearer; done, it
    // switches on `_colliderVegPref` (what that sets off is the scene's) and its label goes.
    static constexpr int TaskVegetables = 50;
    static constexpr const char* TaskText = "Collect {0} vegetables from the yard.";
    hf::Handle<hf::GameObject> taskObject;  // the strip that holds the label
    hf::Handle<hf::Text> _textTaskGetFiftyVegetables;
    hf::Handle<hf::Collider> _colliderVegPref;
    int _totalValue = TaskVegetables;

    // The rate-us window comes after Timer s of play and once more Timer s later, at most twice
    // in an application run however often the farm is reloaded.
    static constexpr float Timer = 300.f;  // s of unpaused play
    static inline int NumberTimes = 0;
    float _timer = Timer;
    // The teammate whose talk volume the player is in; handed on like the bed.
    hf::Handle<Teammate> currentteammate;
    hf::Handle<hf::Button> interactTeamateButton;

    void Construct(PauseManager* pauseManager, SceneLoader* sceneLoader);

    // The balance read-out, and the flyer telling the change unless it is 0.
    void MoneyChange(int money, int amount);
    void HeadShot();
    void NormalDayMark();
    void RedDayMark(int night);
    // The save mark tells the night reached and the zombies killed in it.
    void SaveWindow();
    // The speed-time button: shown once the shop tutorial is done, or at once when the speed-up
    // tutorial calls for it; each press switches the fast clock. A beaten wave in the first week
    // switches it on by itself; nightfall, the morning and the shop's call switch it off.
    void ShowSpeedButton();
    void ShowButtonEmmidatly();
    void SpeedTime();
    static constexpr int AutoSpeedLastDay = 7;
    void SpeedAfterWave();
    void HideNightSpeedTimeButton(int night);
    void HideDaySpeedTimeButton(int day);
    void GotoShop();
    // The carried count of a crop changed (taken, sold, eaten).
    void ChangeVegatableCount(VegetablesType type, int count);
    void GoToShop();
    // The scene calls it on the first visit to the shop.
    void StopGoToShop();
    void ShowCoffeeBreakWindow();
    // The manage-garden button follows the player on and off a bed.
    void EnterGardenBed(const hf::Handle<GardenBed>& bed, bool needShow);
    void ShowGardenMenu();
    // The talk button follows the player to and away from a teammate; the scene links it to
    // `Teammate.onReadyInteract`.
    void ReadyToInteractWithTeammate(const hf::Handle<Teammate>& teammate, bool show);
    void ShowTeamateMenu();
    // Shows the shop button; the scene links it to the shop zone's `onShopReady`.
    void ShopReady(bool show);
    void OpenShop();
    void CloseShop();
    // The door button follows the player in and out of a door's zone; the scene links it to the
    // key manager's `onDoorReady`.
    void DoorReady(bool ready);
    void TryOpenDoor();
    // A locked door was tried.
    void BlockDoor();
    // A key picked up or its icon tapped.
    void ShowKeyDescription(const std::string& description);
    void ShowGameOverWindow();
    // The player died: the controls and banners go, and the view fades.
    void HideSome();
    // Start over: the saved game and the tutorial flag go, and a fresh farm loads.
    void Restart();
    // Reload the farm, which then loads the morning's save.
    void RestartWithProgress();
    void ProgressLoad();
    void Leaders();
    // Does nothing once the player has died or something else holds the game paused (the shop, a
    // menu, the start-of-day panel, an ad): its own close would resume under them.
    void Pause();
    // The top window takes it; with none open the game pauses, unless it is over.
    void BackButton();
    bool IsGameOver() const;

    void Inject(hf::Services& services) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    PauseManager* _pauseManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    hf::Handle<UiWindowsManager> windows_;
    hf::Routine FadeOut();
    bool dead_ = false;  // the game is over from the death on, before its window shows
    hf::Subscription gameOverSub_, deathSub_, adSub_, restartSub_, continueSub_, leadersSub_, pauseSub_, moneySub_, vegSub_;
    hf::TweenSequence moneyShake_;
    hf::Subscription gardenSub_, openShopSub_, closeShopSub_, teammateSub_, doorSub_;
    std::vector<hf::Subscription> markSubs_;
    std::vector<hf::DevCommand> commands_;
    void SetSpeedTime(bool on);
    void ShowSpeed(bool show);
};
