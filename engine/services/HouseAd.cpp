/*
 * Runs one full-screen ad from its first frame to its closing. Awake notes the start time and
 * builds the widgets; Update then compares the elapsed time with the duration and either refreshes
 * the countdown and close button or ends the ad. Two paths lead to Finish, the time running out
 * and the close click, and finished_ lets just the first of them raise AdService::onAdEvent.
 */
#include "engine/services/HouseAd.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {
template <typename W>
W* AddWidget(Transform& parent, const char* id) {
    GameObject* o = parent.gameObject().scene().CreateGameObject(id, &parent);
    W* w = o->AddComponent<W>();
    w->id = id;
    return w;
}

Text* AddText(Transform& parent, const char* id, std::string text, float fontSize, glm::vec2 anchor, glm::vec2 size) {
    Text* t = AddWidget<Text>(parent, id);
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->Place(anchor, {0.f, 0.f}, size);
    return t;
}
}  // namespace

void HouseAd::Awake() {
    shownAt_ = Time::Current().realtimeSinceStartup;
    auto* canvas = gameObject().AddComponent<Canvas>();
    canvas->sortOrder = kSortOrder;

    Panel* panel = AddWidget<Panel>(transform(), "AdService.panel");
    panel->Stretch();
    panel->color = {0.04f, 0.06f, 0.04f, 0.96f};
    panel->blocksPointer = true;
    Transform& area = panel->transform();

    AddText(area, "AdService.title", settings_.title, 52.f, {0.5f, 0.64f}, {1100.f, 80.f});
    AddText(area, "AdService.body", settings_.body, 28.f, {0.5f, 0.5f}, {1100.f, 90.f});
    Text* countdown = AddText(area, "AdService.countdown", {}, 30.f, {0.5f, 0.3f}, {600.f, 50.f});
    countdown->color = {0.95f, 0.8f, 0.35f, 1.f};
    countdown_ = countdown;
    if (settings_.testMode) {
        Text* label = AddText(area, "AdService.testLabel", "Test ad - " + settings_.UnitId(kind_), 20.f,
                              {0.5f, 0.06f}, {800.f, 30.f});
        label->color = {0.7f, 0.7f, 0.7f, 1.f};
    }

    Button* close = AddWidget<Button>(area, "AdService.closeButton");
    close->label = "Close";
    close->Place({1.f, 1.f}, {-80.f, -50.f}, {130.f, 56.f});
    close->color = {0.3f, 0.3f, 0.3f, 1.f};
    closeButton_ = close;
    // Closing before the end forfeits a reward; the button is not usable before the ad allows it.
    closeClick_ = close->onClick.Subscribe([this] { Finish(false); });
    // Without this the countdown would stay empty, and the button in its default state, until the
    // first Update.
    Refresh();
}

void HouseAd::Update() {
    if (finished_) return;
    if (Elapsed() >= Duration()) {
        Finish(true);
        return;
    }
    Refresh();
}

float HouseAd::Duration() const {
    return kind_ == AdKind::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
}

// Subtracts in double and narrows the small difference; narrowing the clock first would lose
// fractions of a second in a long session.
float HouseAd::Elapsed() const { return static_cast<float>(Time::Current().realtimeSinceStartup - shownAt_); }

void HouseAd::Refresh() {
    const float elapsed = Elapsed();
    // Rounds up, so a started second still counts: with a duration of 5 and 3.2 elapsed, 1.8 shows
    // as 2. The max keeps a late frame from giving a negative number.
    const int secondsLeft = static_cast<int>(std::ceil(std::max(0.f, Duration() - elapsed)));
    if (Text* t = countdown_.Get())
        t->text = (kind_ == AdKind::Rewarded ? "Reward in " : "Ad ends in ") + std::to_string(secondsLeft);
    // A rewarded ad can be closed from the start, at the price of the reward; an interstitial
    // waits for interstitialCloseAfter.
    if (Button* b = closeButton_.Get())
        b->interactable = kind_ == AdKind::Rewarded || elapsed >= settings_.interstitialCloseAfter;
}

void HouseAd::Finish(bool watchedToEnd) {
    if (finished_) return;
    // Set before the events go out, so a listener already sees finished() as true.
    finished_ = true;
    closeClick_.Reset();
    // Hidden at once: nothing of a closed ad takes a click for the rest of the frame.
    gameObject().SetActive(false);
    hf::Destroy(&gameObject());
    // Completed precedes Closed, so a listener knows of the reward before it handles the closing.
    // An interstitial raises just Closed, even after its full time.
    if (watchedToEnd && kind_ == AdKind::Rewarded) AdService::onAdEvent.Raise(kind_, AdEvent::Completed);
    AdService::onAdEvent.Raise(kind_, AdEvent::Closed);
}

}  // namespace hf
