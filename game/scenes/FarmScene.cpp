/*
 * Builds the farm scene in ordered steps: the world, then the managers, then the HUD, then the UI
 * and pool bindings. Later steps find what earlier ones made through scene.Find or
 * FindObjectOfType and store the pointers in public fields, so the order of steps is part of the
 * wiring. Numbers, colours and switches come from GameContent::Get(), so the content has to be set
 * before the first step runs. The UIManager on the HUD canvas is where most of the screen parts
 * end up, and the day clock is created late because it needs that manager, its texts and the
 * coffee window.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/Text.h"
#include "game/clock/DayNightManager.h"
#include "game/clock/TimeStarter.h"
#include "game/scenes/ClockConnections.h"
#include "game/scenes/SceneLinks.h"
#include "game/scenes/GameContent.h"
#include "game/core/CreativeManager.h"
#include "game/flow/GameManager.h"
#include "game/core/PoolInstaller.h"
#include "game/core/SaveManager.h"
#include "game/scenes/UiInstaller.h"
#include "game/core/VersionManager.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/TakeMoneyEffect.h"
#include "game/flow/ScoreManager.h"
#include "game/scenes/FarmWorld.h"
#include "game/scenes/DoorBuilder.h"
#include "game/scenes/GardenBuilder.h"
#include "game/scenes/OnlineBuilder.h"
#include "game/scenes/PlaceablesBuilder.h"
#include "game/scenes/ShopBuilder.h"
#include "game/scenes/TeammatesBuilder.h"
#include "game/scenes/TutorialBuilder.h"
#include "game/ui/WidgetBuilders.h"
#include "game/scenes/QuestBuilder.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/SurvivalBuilder.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/services/EventLogInit.h"
#include "game/services/OnlineLeaderBoard.h"
#include "game/services/ProgressAnalytics.h"
#include "game/ui/ClickRelay.h"
#include "game/ui/CoffeeBreakWindow.h"
#include "game/ui/GameOverWindow.h"
#include "game/ui/HudLayout.h"
#include "game/ui/HudMarks.h"
#include "game/ui/MoneyScorePanel.h"
#include "game/ui/Compass.h"
#include "game/ui/OnlineLeaderBoardMainView.h"
#include "game/ui/UIManager.h"
#include "game/ui/WeaponButtons.h"
#include "game/ui/pointers/PointerIcon.h"
#include "game/ui/pointers/PointerManager.h"
#include "game/scenes/ZombieScene.h"

#include "engine/core/Resources.h"

namespace Scenes {
namespace {

// The HUD canvas is made with order 10 and the lens flare canvas with 5, so 12 lands above both.
constexpr int kDeathFadeSortOrder = 12;  // over the HUD and its banners, under every window

// Runs first because the next steps look up "Player" by name and skip their player wiring when it
// is not found.
void BuildWorld(hf::Scene& scene) { FarmWorld::Build(scene); }

// Creates the managers on objects of their own and fills in what they need from the content. It
// has to run before BuildHud, which searches for MoneyManager, ScoreManager and PointerManager by
// type to give them their HUD parts.
void BuildManagers(hf::Scene& scene) {
    scene.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
    scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    auto* creative = scene.CreateGameObject("CreativeManager")->AddComponent<Managers::CreativeManager>();
    creative->_redBloodColor = GameContent::Get().weapons.effects.blood.red;
    creative->_greenBloodColor = GameContent::Get().weapons.effects.blood.green;
    // The money manager is looked up when the event fires, not when it is subscribed, because it
    // is created further down. If there is none at that moment the amount is dropped. SceneLinks
    // keeps the subscription on the creative manager's own object.
    creative->gameObject().AddComponent<SceneLinks>()->Add(creative->onGetMoney.Subscribe([](int amount) {
        if (auto* money = MoneyManager::Instance()) money->AddMoney(amount);
    }));
    auto* analytics = scene.CreateGameObject("AnalyticsEventsManager");
    analytics->AddComponent<EventLogInit>();
    analytics->AddComponent<ProgressAnalytics>();
    analytics->AddComponent<AnalyticsEventsManager>();
    auto* boards = scene.CreateGameObject("OnlineLeaderBoard")->AddComponent<OnlineLeaderBoard>();
    // These switches are read from boards.global, boards.week and boards.day in app.json.
    boards->global = GameContent::Get().app.globalBoard;
    boards->week = GameContent::Get().app.weekBoard;
    boards->day = GameContent::Get().app.dayBoard;
    auto* money = scene.CreateGameObject("MoneyManager")->AddComponent<MoneyManager>();
    money->audio = money->gameObject().AddComponent<hf::AudioSource>();
    // Three effects are built up front as children of the money manager and kept in its list.
    for (int i = 0; i < 3; ++i) money->takemoneyEffect.emplace_back(TakeMoneyEffect::Build(scene, &money->transform()));
    scene.CreateGameObject("ScoreManager")->AddComponent<ScoreManager>();
    // Before the zombies, which it is told about as they come out.
    auto* pointers = scene.CreateGameObject("PointerManager")->AddComponent<PointerManager>();
    // The two icon templates share the size 44 and differ in colour: red for enemies, amber for
    // items.
    pointers->enemyIcon = PointerIcon::MakeTemplate("EnemyPointerIcon", {0.86f, 0.16f, 0.12f, 1.f}, 44.f);
    pointers->itemIcon = PointerIcon::MakeTemplate("ItemPointerIcon", {1.f, 0.8f, 0.2f, 1.f}, 44.f);
    if (auto* player = scene.Find("Player")) pointers->_player = player;
    BuildZombies(scene);
}

// The row of weapons owned over the crops carried, and the change button under the rounds left.
void BuildWeaponButtons(hf::Scene& scene, hf::Canvas& canvas, UIManager& ui) {
    auto& hud = canvas.transform();
    // Alpha 0 makes the panel itself invisible; it is only there to carry the row layout.
    auto* row = Widgets::MakePanel(scene, hud, "UIManager.weaponButtonHook", {0.f, 0.f, 0.f, 0.f});
    row->id = "UIManager.weaponButtonHook";
    // Anchors run from 0 to 1 with y upwards, so {0.5, 0} is the middle of the bottom edge and 150
    // lifts the row above it. The width 366 has room for six squares of 56 with five gaps of 6:
    // 336 + 30.
    row->Place({0.5f, 0.f}, {0.f, 150.f}, {366.f, 56.f});
    row->gameObject().AddComponent<hf::RowLayout>()->spacing = 6.f;
    auto* change = Widgets::MakeButton(scene, hud, "UIManager.changeButon", "", {1.f, 0.f}, {-110.f, 60.f}, {180.f, 48.f});
    change->color = {0.f, 0.f, 0.f, 0.45f};
    change->fontSize = 18.f;
    // The picture is a child of the change button, so only the button itself is put in hideOnDeath
    // below.
    auto* picture = scene.CreateGameObject("UIManager.changeButtonImage", &change->transform())->AddComponent<hf::Image>();
    picture->Place({0.f, 0.5f}, {24.f, 0.f}, {28.f, 28.f});
    picture->sliced = true;
    auto* buttons = canvas.gameObject().AddComponent<WeaponButtons>();
    buttons->weaponButtonHook = &row->gameObject();
    buttons->changeButon = change;
    buttons->changeButtonImage = picture;
    // The enum value is the index into colors, so the array needs a slot for every weapon in
    // kAllWeapons. A new weapon has to be added to that list as well, or its colour stays at the
    // default.
    for (WeaponName w : kAllWeapons) buttons->colors[static_cast<std::size_t>(w)] = GameContent::Get().weapons.Of(w).color;
    ui.hideOnDeath.emplace_back(&row->gameObject());
    ui.hideOnDeath.emplace_back(&change->gameObject());
}

// Builds the HUD canvas and connects its parts to UIManager and to the managers made in the step
// before. Widgets made early are held in locals until their owner exists, as with the clock's
// texts, and the lookups by name work only for objects already created at that point.
void BuildHud(hf::Scene& scene) {
    auto* canvas = Widgets::MakeCanvas(scene, "HUD", 10);
    auto& hud = canvas->transform();
    // First, so the icons are drawn under every other part of the HUD.
    auto* pointerHook = scene.CreateGameObject("Pointers", &hud);
    // Without a pointer manager the hook is still created and just stays empty.
    if (auto* pointers = scene.FindObjectOfType<PointerManager>(true)) pointers->_pointerHook = pointerHook;
    FarmWorld::BuildHud(scene, hud);
    auto* clockPanel = scene.CreateGameObject("ClockPanel", &hud)->AddComponent<hf::Panel>();
    clockPanel->Place({0.5f, 1.f}, {0.f, -48.f}, {300.f, 76.f});
    clockPanel->color = {0.f, 0.f, 0.f, 0.45f};
    clockPanel->id = "ClockPanel";
    // The time and day texts start with fixed values and are handed to DayNightManager near the
    // end of this function, once it has been created.
    auto* timeText = Widgets::MakeText(scene, clockPanel->transform(), "TimeText", "08:00", {0.5f, 0.5f}, {-40.f, 0.f}, {160.f, 60.f}, 44.f);
    timeText->id = "DayNightManager.timeText";
    Widgets::MakeText(scene, clockPanel->transform(), "DayLabel", "Day", {0.5f, 0.5f}, {70.f, 12.f}, {90.f, 30.f}, 20.f);
    auto* dayText = Widgets::MakeText(scene, clockPanel->transform(), "DayText", "1", {0.5f, 0.5f}, {70.f, -14.f}, {90.f, 36.f}, 30.f);
    dayText->id = "DayNightManager.dayText";

    if (auto* player = scene.Find("Player")) Compass::Build(scene, player->transform(), hud, 2.4f);

    auto* version = Widgets::MakeText(scene, hud, "Version", "", {1.f, 0.f}, {-90.f, 24.f}, {160.f, 30.f}, 18.f);
    version->id = "VersionManager._versionText";
    canvas->gameObject().AddComponent<VersionManager>()->_versionText = version;

    auto* coffeeTemplate = hf::Resources::FindTemplate("ui/CoffeeBreakWindow");
    // The window is instantiated under the HUD from a template, which must be registered under
    // this key before the HUD step runs. The pointer is kept because both UIManager and the clock
    // connections need it.
    auto* coffee = hf::Resources::Instantiate(*coffeeTemplate, scene, &hud)->GetComponent<CoffeeBreakWindow>();
    auto* ui = canvas->gameObject().AddComponent<UIManager>();
    ui->coffeeBreakWindow = coffee;
    ui->pauseButton = Widgets::MakeButton(scene, hud, "UIManager.pauseButton", "II", {1.f, 1.f}, {-52.f, -48.f}, {64.f, 64.f});
    ui->pauseButton->color = {0.f, 0.f, 0.f, 0.45f};
    BuildWeaponButtons(scene, *canvas, *ui);
    // The ad button belongs to the money manager, not UIManager, so it is made only when that
    // manager exists.
    if (auto* money = scene.FindObjectOfType<MoneyManager>(true)) {
        auto* ad = Widgets::MakeButton(scene, hud, "MoneyManager.getMoneyAdsButton", "+1000\nfor an ad", {0.f, 1.f}, {340.f, -40.f},
                                       {104.f, 56.f});
        ad->color = {0.3f, 0.36f, 0.55f, 0.95f};
        ad->fontSize = 16.f;
        money->getMoneyAdsButton = ad;
    }
    // The result is kept past the next lines because its two end-of-game texts go to ScoreManager
    // further down.
    const GameOverWindow gameOver = GameOverWindow::Build(scene);
    ui->gameOverWindow = gameOver.window;
    ui->restartButton = gameOver.restartButton;
    ui->restartFromLastSave = gameOver.restartFromLastSave;
    ui->leadersButton = gameOver.leadersButton;
    const HudMarks marks = HudMarks::Build(scene, hud, GameContent::Get().hud);
    ui->normalDayMark = marks.normalDayMark;
    ui->redDayMark = marks.redDayMark;
    ui->headShotMark = marks.headShotMark;
    ui->saveMark = marks.saveMark;
    ui->savemarkNumberDay = marks.savemarkNumberDay;
    ui->savemarkCountdead = marks.savemarkCountdead;
    ui->moneyAmount = marks.moneyAmount;
    ui->moneyAmountText = marks.moneyAmountText;
    ui->goToShopObject = marks.goToShopObject;
    // Objects are matched by name, so one that is renamed or not built yet is skipped without
    // notice and stays visible on death. This is why the loop comes after the player's HUD, the
    // pause button and the marks.
    for (const char* name : {"Joystick", "AimButton", "JumpButton", "CrouchButton", "Crosshair", "ItemButtonHook", "BulletCounter",
                             "FirstBattleBanner", "WaveBanner", "UIManager.pauseButton", "Pointers", "headShotMark",
                             "ItemManager.eatButton"})
        if (hf::GameObject* o = scene.Find(name, true)) ui->hideOnDeath.emplace_back(o);
    // Over the whole HUD, whatever was built after this.
    auto* fadeCanvas = Widgets::MakeCanvas(scene, "DeathFadeCanvas", kDeathFadeSortOrder);
    auto* fade = Widgets::MakePanel(scene, fadeCanvas->transform(), "DeathFade", {0.f, 0.f, 0.f, 1.f});
    // The canvas group sits on the panel itself, which is opaque black. The panel starts inactive,
    // as it would otherwise cover the HUD from the start.
    ui->deathFade = fade->gameObject().AddComponent<hf::CanvasGroup>();
    fade->gameObject().SetActive(false);
    // The yard's standing task; the layout puts it under the quest panel.
    auto* task = Widgets::MakePanel(scene, hud, "TaskStrip", {0.f, 0.f, 0.f, 0.45f});
    task->Place({0.f, 0.f}, {200.f, 300.f}, {360.f, 28.f});
    task->id = "TaskStrip";
    ui->taskObject = &task->gameObject();
    ui->_textTaskGetFiftyVegetables =
        Widgets::MakeText(scene, task->transform(), "TaskText", "", {0.5f, 0.5f}, {0.f, 0.f}, {354.f, 26.f}, 18.f);
    ui->_textTaskGetFiftyVegetables->id = "UIManager._textTaskGetFiftyVegetables";
    // Added by hand, because the strip did not exist yet when the loop over names ran.
    ui->hideOnDeath.emplace_back(&task->gameObject());
    const MoneyScorePanel readouts = MoneyScorePanel::Build(scene, hud);
    OnlineLeaderBoardMainView::Build(scene, hud);
    OnlineBuilder::Build(scene, hud);
    ui->moneyText = readouts.moneyText;
    // The score texts come from two places: the running and best scores from the HUD panel, the
    // end scores from the game over window.
    if (auto* score = scene.FindObjectOfType<ScoreManager>(true)) {
        score->scoreText = readouts.scoreText;
        score->bestScoreText = readouts.bestScoreText;
        score->endScoreText = gameOver.endScoreText;
        score->endbestScore = gameOver.endbestScore;
    }

    // The start-the-day panel; shown by the HUD and the tutorial when they hold time.
    auto* starterPanel = Widgets::MakePanel(scene, hud, "TimeStarter", {0.f, 0.f, 0.f, 0.35f});
    starterPanel->blocksPointer = true;
    auto* starter = starterPanel->gameObject().AddComponent<TimeStarter>();
    auto* startButton = Widgets::MakeButton(scene, starterPanel->transform(), "TimeStarter.startButton", "Start the day", {0.5f, 0.5f},
                                   {0.f, 0.f}, {360.f, 90.f});
    // The relay is on the same object as the starter whose raw pointer the click handler captures,
    // so the two belong to one owner.
    auto* wiring = starterPanel->gameObject().AddComponent<ClickRelay>();
    wiring->Bind(startButton, [starter] { starter->StartTime(); });
    // Hidden only after its parts are attached and the button is bound.
    starterPanel->gameObject().SetActive(false);

    auto* clock = scene.CreateGameObject("DayNightManager")->AddComponent<DayNightManager>();
    clock->Configure(GameContent::Get().clock);
    clock->timeText = timeText;
    clock->dayText = dayText;
    // Needs the finished UIManager and the coffee window, so it cannot move above them.
    clock->gameObject().AddComponent<ClockConnections>()->Connect(*clock, ui, coffee);
    // The builders from here on run with the HUD canvas, UIManager and the clock already in the
    // scene. DoorBuilder asks for the level and the HUD to be there, and BuildSky takes the clock
    // by reference.
    GardenBuilder::Build(scene, GameContent::Get());
    ShopBuilder::Build(scene, GameContent::Get());
    TeammatesBuilder::Build(scene, GameContent::Get());
    TutorialBuilder::Build(scene, GameContent::Get());
    SurvivalBuilder::Build(scene);
    QuestBuilder::Build(scene, hud);
    FarmWorld::BuildSky(scene, *clock);
    DoorBuilder::Build(scene, GameContent::Get());
    PlaceablesBuilder::Build(scene, GameContent::Get());
    // Last, once every part it places is there.
    canvas->gameObject().AddComponent<HudLayout>()->layout = GameContent::Get().hudLayout;
}

}  // namespace

// The list order is the dependency order: the managers look for the player, the HUD looks for the
// managers, and the installers come after all of them.
std::vector<hf::SceneManager::BuildStep> FarmSteps() {
    return {BuildWorld, BuildManagers, BuildHud, [](hf::Scene& scene) {
                // Both installers are temporaries that last only for their own statement, and both
                // are given the same scene services.
                UiInstaller(scene, "UiWindowsManager").InstallBindings(scene.services());
                PoolInstaller(scene).InstallBindings(scene.services());
            }};
}

}  // namespace Scenes
