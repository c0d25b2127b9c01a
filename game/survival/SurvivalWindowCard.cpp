/*
 * Lays out a window as a full shade with a centred card on it, and hands back raw pointers to the
 * parts a window needs. Build only makes the look: the caller adds its own component to the root,
 * copies the group and the buttons into it and subscribes to the clicks. The root is returned
 * switched off and its group fully transparent, so nothing shows until the window is opened.
 */
#include "game/survival/SurvivalWindowCard.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/ui/WidgetBuilders.h"

namespace {
const hf::Color kShade{0.02f, 0.06f, 0.03f, 0.55f};
const hf::Color kCard{0.1f, 0.13f, 0.09f, 0.96f};
const hf::Color kTitle{0.95f, 0.82f, 0.38f, 1.f};
const hf::Color kGo{0.25f, 0.52f, 0.2f, 1.f};
const hf::Color kBack{0.36f, 0.33f, 0.3f, 1.f};
}  // namespace

SurvivalWindowCard SurvivalWindowCard::Build(hf::Scene& scene, hf::Transform& parent, const std::string& name,
                                             const std::string& title, const std::string& body, const std::string& firstId,
                                             const std::string& firstLabel, const std::string& secondId,
                                             const std::string& secondLabel) {
    SurvivalWindowCard w;
    auto* shade = Widgets::MakePanel(scene, parent, name, kShade);
    // The shade, not the card, takes the pointer, so clicks beside the card do not reach what lies
    // behind it.
    shade->blocksPointer = true;
    w.root = &shade->gameObject();
    w.group = w.root->AddComponent<hf::CanvasGroup>();
    w.group->alpha = 0.f;

    auto* card = scene.CreateGameObject("Card", &shade->transform())->AddComponent<hf::Panel>();
    card->Place({0.5f, 0.5f}, {0.f, 0.f}, {640.f, 330.f});
    card->color = kCard;
    auto& c = card->transform();
    auto* heading = Widgets::MakeText(scene, c, "Title", title, {0.5f, 0.5f}, {0.f, 110.f}, {600.f, 60.f}, 44.f);
    heading->color = kTitle;
    Widgets::MakeText(scene, c, "Body", body, {0.5f, 0.5f}, {0.f, 30.f}, {600.f, 80.f}, 24.f);
    // An empty secondId means a single button, placed in the middle, and `second` stays null. Two
    // buttons stand at -140 and 140, 280 apart; at 250 wide each, that leaves a gap of 30.
    const bool two = !secondId.empty();
    w.first = Widgets::MakeButton(scene, c, firstId, firstLabel, {0.5f, 0.5f}, {two ? -140.f : 0.f, -95.f}, {250.f, 70.f});
    w.first->color = kGo;
    w.first->fontSize = 28.f;
    if (two) {
        w.second = Widgets::MakeButton(scene, c, secondId, secondLabel, {0.5f, 0.5f}, {140.f, -95.f}, {250.f, 70.f});
        w.second->color = kBack;
        w.second->fontSize = 28.f;
    }
    w.root->SetActive(false);
    return w;
}
