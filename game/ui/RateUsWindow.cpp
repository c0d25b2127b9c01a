/*
 * Runs the rate-us window from its construction to its closing. Build lays out a shade, a card,
 * the texts and the three buttons, then hands their handles and the store address to the
 * component; Awake subscribes the clicks. OnShow takes the pause and frees the cursor, and Close
 * gives both back, so the two belong together as a pair.
 */
#include "game/ui/RateUsWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/services/OperatingSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/content/AppData.h"
#include "game/core/PauseManager.h"
#include "game/services/AnalyticsEventsManager.h"

void RateUsWindow::Inject(hf::Services& services) { Construct(services.Resolve<PauseManager>()); }

void RateUsWindow::Awake() {
    const auto click = [this](const hf::Handle<hf::Button>& button, auto action) {
        // A handle that resolves to nothing is skipped, so a window without one of the buttons
        // still wakes.
        if (auto* b = button.Get()) subs_.push_back(b->onClick.Subscribe(action));
    };
    click(_noThanksBtn, [this] { Close(); });
    click(_remindBtn, [this] { Close(); });
    click(_rateUsBtn, [this] { RateUs(); });
}

void RateUsWindow::OnShow() {
    if (_pauseManager) _pauseManager->Pause(true);
    if (auto* notice = _storeNotice.Get()) notice->gameObject().SetActive(false);
    // The lock state has to be read before the next line clears it, or Close could not tell
    // whether to lock the cursor again.
    relockCursor_ = hf::Input::cursorLocked();
    hf::Input::SetCursorLocked(false);
    onShow.Raise();
}

void RateUsWindow::Close() {
    // Back button and clicks can both end up here. On an inactive window the call must do nothing,
    // or it would lift a pause that something else holds.
    if (!gameObject().activeSelf()) return;
    if (_pauseManager) _pauseManager->Pause(false);
    if (relockCursor_) hf::Input::SetCursorLocked(true);
    relockCursor_ = false;
    gameObject().SetActive(false);
}

void RateUsWindow::RateUs() {
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onRateUs.Raise();
    // The result decides whether the notice shows: hidden after a successful open, shown with the
    // address after a failed one. A later successful try hides it again.
    const bool opened = hf::OperatingSystem::OpenUrl(GameUrl);
    if (auto* notice = _storeNotice.Get()) {
        notice->text = "No browser could be opened. The game's page is at " + GameUrl;
        notice->gameObject().SetActive(!opened);
    }
}

namespace {
hf::Button* WindowButton(hf::Scene& scene, hf::Transform& parent, const char* field, const char* label, float x, hf::Color color) {
    auto* b = scene.CreateGameObject(field, &parent)->AddComponent<hf::Button>();
    b->id = std::string("RateUsWindow.") + field;
    b->label = label;
    b->fontSize = 26.f;
    b->color = color;
    // Build passes x as -210, 0 and 210; with a width of 190 that leaves a gap of 20 between
    // neighbours.
    b->Place({0.5f, 0.5f}, {x, -90.f}, {190.f, 70.f});
    return b;
}

hf::Text* Label(hf::Scene& scene, hf::Transform& parent, const char* name, const std::string& text, float y, glm::vec2 size, float fontSize) {
    auto* t = scene.CreateGameObject(name, &parent)->AddComponent<hf::Text>();
    t->Place({0.5f, 0.5f}, {0.f, y}, size);
    t->text = text;
    t->fontSize = fontSize;
    return t;
}
}  // namespace

hf::GameObject* RateUsWindow::Build(hf::Scene& scene, hf::Transform* parent, const AppData& app) {
    auto* root = scene.CreateGameObject("RateUsWindow", parent);
    auto* shade = root->AddComponent<hf::Panel>();
    shade->Stretch();
    shade->color = {0.f, 0.f, 0.f, 0.55f};
    shade->blocksPointer = true;

    auto* card = scene.CreateGameObject("Card", &root->transform())->AddComponent<hf::Panel>();
    card->Place({0.5f, 0.5f}, {0.f, 0.f}, {660.f, 340.f});
    card->color = {0.1f, 0.13f, 0.1f, 1.f};
    auto& c = card->transform();
    Label(scene, c, "Title", "Enjoying " + app.gameTitle + "?", 110.f, {620.f, 56.f}, 38.f)->color = {1.f, 0.84f, 0.3f, 1.f};
    Label(scene, c, "Body", "A rating on the store helps the farm grow.", 40.f, {620.f, 40.f}, 24.f);
    auto* notice = Label(scene, c, "StoreNotice", "", -150.f, {640.f, 30.f}, 18.f);
    notice->id = "RateUsWindow._storeNotice";
    notice->gameObject().SetActive(false);

    auto* window = root->AddComponent<RateUsWindow>();
    window->_noThanksBtn = WindowButton(scene, c, "_noThanksBtn", "No thanks", -210.f, {0.36f, 0.32f, 0.3f, 1.f});
    window->_remindBtn = WindowButton(scene, c, "_remindBtn", "Later", 0.f, {0.28f, 0.33f, 0.28f, 1.f});
    window->_rateUsBtn = WindowButton(scene, c, "_rateUsBtn", "Rate it", 210.f, {0.22f, 0.55f, 0.2f, 1.f});
    window->_storeNotice = notice;
    window->GameUrl = app.storePageUrl;
    return root;
}
