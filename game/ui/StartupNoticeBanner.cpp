/*
 * Shows one startup message at a time and counts down its stay. Build makes the canvas hidden,
 * Show fills in the text and the time and switches it on, and Close, reached from the button or
 * from Update, switches it off.
 */
#include "game/ui/StartupNoticeBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/ui/WidgetBuilders.h"

void StartupNoticeBanner::Awake() {
    if (auto* b = closeButton.Get()) closeSub_ = b->onClick.Subscribe([this] { Close(); });
}

void StartupNoticeBanner::Show(const std::string& message) {
    if (auto* t = text.Get()) t->text = message;
    // A second message replaces the first and gets the full time again, however little was left.
    left_ = ShowSeconds;
    gameObject().SetActive(true);
}

void StartupNoticeBanner::Close() { gameObject().SetActive(false); }

void StartupNoticeBanner::Update() {
    left_ -= hf::Time::Current().unscaledDeltaTime;
    if (left_ <= 0.f) Close();
}

StartupNoticeBanner* StartupNoticeBanner::Build(hf::Scene& scene) {
    // Over the HUD and the windows, under nothing: the player must be able to read and close it.
    auto* canvas = Widgets::MakeCanvas(scene, "StartupNotice", 300);
    auto* strip = scene.CreateGameObject("Strip", &canvas->transform())->AddComponent<hf::Panel>();
    strip->Place({0.5f, 1.f}, {0.f, -150.f}, {1000.f, 110.f});
    strip->color = {0.42f, 0.1f, 0.06f, 0.94f};
    strip->blocksPointer = true;
    // The text is 840 wide in a strip of 1000 and moved 60 to the left, which leaves the right end
    // free for the button.
    auto* message = Widgets::MakeText(scene, strip->transform(), "Text", "", {0.5f, 0.5f}, {-60.f, 0.f}, {840.f, 100.f}, 20.f);
    message->id = "StartupNotice.text";
    auto* close = Widgets::MakeButton(scene, strip->transform(), "StartupNotice.closeButton", "OK", {1.f, 0.5f}, {-60.f, 0.f},
                                      {90.f, 56.f});
    close->color = {0.2f, 0.2f, 0.2f, 1.f};
    // Hidden before the banner is added, so it wakes with its references set.
    canvas->gameObject().SetActive(false);
    auto* banner = canvas->gameObject().AddComponent<StartupNoticeBanner>();
    // These handles must be set before Show activates the object, because Awake subscribes to the
    // close button through its handle.
    banner->text = message;
    banner->closeButton = close;
    return banner;
}
