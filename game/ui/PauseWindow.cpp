/*
 * Builds the pause menu and carries out its choices. Build lays out the widgets and stores them in
 * the window's handles, Inject supplies the pause manager and scene loader, and Awake connects the
 * widgets to the methods. OnShow and Close form a pair that shares relockCursor_: the first frees
 * the cursor and the second gives back the lock it found. Starting over and loading both end the
 * pause and reload the farm, and differ in whether the saved data is deleted first.
 */
#include "game/ui/PauseWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/services/AdService.h"
#include "engine/services/OperatingSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/CreativeManager.h"
#include "game/core/PauseManager.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneLoader.h"
#include "game/economy/MoneyManager.h"
#include "game/player/PlayerInput.h"
#include "game/core/SceneNames.h"
#include "game/services/AnalyticsEventsManager.h"

#include <cmath>
#include <string>

namespace {
constexpr hf::Color kGreen{0.f, 1.f, 0.f, 1.f};

void SetText(const hf::Handle<hf::Text>& label, const char* text) {
    if (auto* t = label.Get()) t->text = text;
}

// Without a CreativeManager no ad is shown, just as when its AdEnabled is off.
void ShowInterstitialIfAllowed() {
    if (auto* creative = Managers::CreativeManager::Instance(); creative && creative->AdEnabled) hf::AdService::ShowInterstitial();
}
}  // namespace

// Both pointers are checked before each use, so Close still hides the window when there is no
// pause manager.
void PauseWindow::Construct(PauseManager* pauseManager, SceneLoader* sceneLoader) {
    _pauseManager = pauseManager;
    _sceneLoader = sceneLoader;
}

void PauseWindow::Inject(hf::Services& services) { Construct(services.Resolve<PauseManager>(), services.Resolve<SceneLoader>()); }

void PauseWindow::Awake() {
    // Build leaves the creator panel active; it is folded away here until its toggle is switched
    // on.
    if (auto* panel = _creativeButtons.Get()) panel->SetActive(false);
    // Both helpers skip a handle that is not set, so a window lacking some widget still wires the
    // rest. The subscriptions are kept in subs_ because most of the actions capture this window
    // and must not outlive it.
    const auto click = [this](const hf::Handle<hf::Button>& button, auto action) {
        if (auto* b = button.Get()) subs_.push_back(b->onClick.Subscribe(action));
    };
    const auto toggle = [this](const hf::Handle<hf::Toggle>& t, auto action) {
        if (auto* tg = t.Get()) subs_.push_back(tg->onValueChanged.Subscribe(action));
    };
    click(_getMoneyButton, [] {
        // The button's label in Build is made from the same MoneyValue, so the amount shown and
        // the amount added agree.
        if (auto* money = MoneyManager::Instance()) money->AddMoney(Managers::CreativeManager::MoneyValue);
    });
    toggle(_switchCreativeButtons, [this](bool on) {
        if (auto* panel = _creativeButtons.Get()) panel->SetActive(on);
    });
    toggle(_switchBloodColor, [this](bool on) { SwitchBloodColor(on); });
    toggle(_switchAds, [this](bool on) { SwitchAds(on); });
    toggle(_switchBloodSpatter, [this](bool on) { SwitchBloodSpatter(on); });
    click(_resumeButton, [this] { Close(); });
    click(_quitGameButton, [] { hf::OperatingSystem::Quit(); });
    click(_newGameButton, [this] { StartNewGame(); });
    click(_loadLastSaveButton, [this] { LoadLastSave(); });
    // The slider is handed to the player's input before its value is read below, so any value the
    // input sets on it is the one first shown.
    if (auto* input = gameObject().scene().FindObjectOfType<PlayerInput>()) input->UseSensSlider(_sensSlider.Get());
    if (auto* slider = _sensSlider.Get()) {
        // The change event reports later moves, so the starting value has to be shown by hand.
        ShowSens(slider->value());
        subs_.push_back(slider->onValueChanged.Subscribe([this](float v) { ShowSens(v); }));
    }
}

void PauseWindow::ShowSens(float value) {
    // Rounds to one decimal: 7.26 becomes 72.6, then 73, then 7.3.
    if (auto* t = _sensValueText.Get()) t->text = hf::Format("{0}", std::round(value * 10.f) / 10.f);
}

void PauseWindow::OnShow() {
    // Buttons need a free cursor; the look lock comes back with the game.
    relockCursor_ = hf::Input::cursorLocked();
    hf::Input::SetCursorLocked(false);
    // Without a save, "load" would quietly start a new game with the old tutorial flag.
    if (auto* b = _loadLastSaveButton.Get()) b->interactable = SaveData::Has("progress");
}

void PauseWindow::SwitchBloodColor(bool isGreen) {
    // Switching back restores _color, which Build sets to the label's red.
    if (auto* t = _colorBloodText.Get()) t->color = isGreen ? kGreen : _color;
    if (auto* creative = Managers::CreativeManager::Instance()) creative->SwitchBloodColor(isGreen);
}

// The toggle is worded "Ads off", so its value is the opposite of the ad state: switched on, it
// passes false to HandleAdState and the label reads "Off".
void PauseWindow::SwitchAds(bool isOff) {
    if (auto* creative = Managers::CreativeManager::Instance()) creative->HandleAdState(!isOff);
    SetText(_adStateText, isOff ? "Off" : "On");
}

// Inverted in the same way as SwitchAds: a toggle that is on means no spatter.
void PauseWindow::SwitchBloodSpatter(bool isOff) {
    if (auto* creative = Managers::CreativeManager::Instance()) creative->BloodSpatterState(!isOff);
    SetText(_bloodSpatterStateText, isOff ? "Off" : "On");
}

void PauseWindow::Close() {
    if (_pauseManager) _pauseManager->Pause(false);
    // The lock returns only if OnShow found one. Clearing the flag afterwards keeps a second Close
    // from locking a cursor that was free.
    if (relockCursor_) hf::Input::SetCursorLocked(true);
    relockCursor_ = false;
    gameObject().SetActive(false);
}

void PauseWindow::StartNewGame() {
    if (_pauseManager) _pauseManager->Pause(false);
    // The saved data goes before the farm is loaded, so that the new scene does not start from the
    // old progress.
    SaveManager::DeleteAllForNewGame();
    if (_sceneLoader) _sceneLoader->LoadScene(Scenes::Farm);
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onRestartGame.Raise();
    ShowInterstitialIfAllowed();
}

// Takes the same steps as StartNewGame but leaves the saved data in place, so the farm is loaded
// with it. OnShow disables the button when there is no saved progress.
void PauseWindow::LoadLastSave() {
    if (_pauseManager) _pauseManager->Pause(false);
    if (_sceneLoader) _sceneLoader->LoadScene(Scenes::Farm);
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onContinueGame.Raise();
    ShowInterstitialIfAllowed();
}

namespace {

hf::Text* Label(hf::Scene& scene, hf::Transform& parent, const char* name, const char* text, glm::vec2 position, glm::vec2 size,
                float fontSize) {
    auto* t = scene.CreateGameObject(name, &parent)->AddComponent<hf::Text>();
    t->Place({0.5f, 0.5f}, position, size);
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

// The field name serves twice, as the object's name and in its id, so "_resumeButton" gets the id
// "PauseWindow._resumeButton". Renaming a field here changes that id too.
hf::Button* MenuButton(hf::Scene& scene, hf::Transform& parent, const char* field, const char* label, float y, hf::Color color) {
    auto* b = scene.CreateGameObject(field, &parent)->AddComponent<hf::Button>();
    b->id = std::string("PauseWindow.") + field;
    b->label = label;
    b->fontSize = 28.f;
    b->color = color;
    b->Place({0.5f, 0.5f}, {0.f, y}, {380.f, 66.f});
    return b;
}

hf::Toggle* Switch(hf::Scene& scene, hf::Transform& parent, const char* field, const char* label, glm::vec2 position,
                   float width) {
    auto* t = scene.CreateGameObject(field, &parent)->AddComponent<hf::Toggle>();
    t->id = std::string("PauseWindow.") + field;
    t->label = label;
    t->fontSize = 22.f;
    t->Place({0.5f, 0.5f}, position, {width, 34.f});
    return t;
}

}  // namespace

hf::GameObject* PauseWindow::Build(hf::Scene& scene, hf::Transform* parent) {
    auto* root = scene.CreateGameObject("PauseWindow", parent);
    auto* shade = root->AddComponent<hf::Panel>();
    shade->Stretch();
    shade->color = {0.f, 0.f, 0.f, 0.55f};
    // The shade covers its whole parent and takes the pointer, so that clicks beside the card do
    // not reach what lies under the menu.
    shade->blocksPointer = true;

    auto* card = scene.CreateGameObject("Card", &root->transform())->AddComponent<hf::Panel>();
    card->Place({0.5f, 0.5f}, {0.f, 0.f}, {480.f, 640.f});
    card->color = {0.1f, 0.13f, 0.1f, 1.f};
    auto& menu = card->transform();
    Label(scene, menu, "Title", "Paused", {0.f, 262.f}, {440.f, 60.f}, 44.f);
    const hf::Color plain{0.28f, 0.33f, 0.28f, 1.f};
    // The four buttons are 86 apart (170, 84, -2, -88) and 66 high, which leaves 20 between them.
    // Another button has to keep that step or the rows below must move.
    auto* resume = MenuButton(scene, menu, "_resumeButton", "Resume", 170.f, {0.22f, 0.55f, 0.2f, 1.f});
    auto* newGame = MenuButton(scene, menu, "_newGameButton", "New game", 84.f, plain);
    auto* loadLastSave = MenuButton(scene, menu, "_loadLastSaveButton", "Load last save", -2.f, plain);
    auto* quit = MenuButton(scene, menu, "_quitGameButton", "Quit", -88.f, {0.5f, 0.2f, 0.18f, 1.f});
    Label(scene, menu, "SensLabel", "Look sensitivity", {0.f, -150.f}, {380.f, 30.f}, 22.f);
    auto* sens = scene.CreateGameObject("_sensSlider", &menu)->AddComponent<hf::Slider>();
    sens->id = "PauseWindow._sensSlider";
    // This is the span the player can choose from, and ShowSens prints the slider's value
    // directly, without converting it.
    sens->SetRange(1.f, 20.f);
    sens->Place({0.5f, 0.5f}, {-30.f, -188.f}, {320.f, 30.f});
    auto* sensValue = Label(scene, menu, "SensValue", "", {170.f, -188.f}, {70.f, 30.f}, 22.f);
    sensValue->id = "PauseWindow._sensValueText";
    auto* creatorSwitch = Switch(scene, menu, "_switchCreativeButtons", "Creator options", {0.f, -262.f}, 240.f);
    creatorSwitch->labelColor = {0.75f, 0.78f, 0.75f, 1.f};

    // Beside the menu card, so opening it moves nothing the player was about to press.
    auto* creator = scene.CreateGameObject("CreativeButtons", &menu)->AddComponent<hf::Panel>();
    // The menu card reaches 240 to the right of its centre, and this panel starts at 440 - 180 =
    // 260, so a gap of 20 stays between them.
    creator->Place({0.5f, 0.5f}, {440.f, 0.f}, {360.f, 340.f});
    creator->color = {0.1f, 0.13f, 0.1f, 1.f};
    auto& panel = creator->transform();
    Label(scene, panel, "CreatorTitle", "Creator options", {0.f, 134.f}, {320.f, 44.f}, 28.f);
    // A toggle spans -160 to 80 and its state text 85 to 175, so the two do not overlap and both
    // fit in the panel's half width of 180.
    const float toggleX = -40.f, stateX = 130.f, toggleWidth = 240.f;
    auto* bloodColor = Switch(scene, panel, "_switchBloodColor", "Green blood", {toggleX, 70.f}, toggleWidth);
    auto* colorText = Label(scene, panel, "ColorBloodText", "Blood", {stateX, 70.f}, {90.f, 34.f}, 22.f);
    auto* ads = Switch(scene, panel, "_switchAds", "Ads off", {toggleX, 20.f}, toggleWidth);
    auto* adState = Label(scene, panel, "AdStateText", "On", {stateX, 20.f}, {90.f, 34.f}, 22.f);
    auto* spatter = Switch(scene, panel, "_switchBloodSpatter", "Blood spatter off", {toggleX, -30.f}, toggleWidth);
    auto* spatterState = Label(scene, panel, "BloodSpatterStateText", "On", {stateX, -30.f}, {90.f, 34.f}, 22.f);
    auto* getMoney = scene.CreateGameObject("_getMoneyButton", &panel)->AddComponent<hf::Button>();
    getMoney->id = "PauseWindow._getMoneyButton";
    getMoney->label = hf::Format("+{0} money", Managers::CreativeManager::MoneyValue);
    getMoney->fontSize = 24.f;
    getMoney->color = {0.55f, 0.45f, 0.12f, 1.f};
    getMoney->Place({0.5f, 0.5f}, {0.f, -112.f}, {300.f, 58.f});
    colorText->id = "PauseWindow._colorBloodText";
    adState->id = "PauseWindow._adStateText";
    spatterState->id = "PauseWindow._bloodSpatterStateText";

    auto* window = root->AddComponent<PauseWindow>();
    // Awake connects the handles it finds set, so it must run after these assignments; a widget
    // left out here would be drawn but do nothing.
    window->_resumeButton = resume;
    window->_newGameButton = newGame;
    window->_loadLastSaveButton = loadLastSave;
    window->_quitGameButton = quit;
    window->_switchCreativeButtons = creatorSwitch;
    window->_creativeButtons = &creator->gameObject();
    window->_switchBloodColor = bloodColor;
    window->_switchAds = ads;
    window->_switchBloodSpatter = spatter;
    window->_getMoneyButton = getMoney;
    window->_sensSlider = sens;
    window->_sensValueText = sensValue;
    window->_colorBloodText = colorText;
    window->_adStateText = adState;
    window->_bloodSpatterStateText = spatterState;
    window->_color = {0.85f, 0.12f, 0.1f, 1.f};
    // No toggle event has come yet, so the label gets its starting red here.
    colorText->color = window->_color;
    return root;
}
