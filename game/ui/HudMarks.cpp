/*
 * Builds the HUD's marks as widget trees and returns pointers to the parts that others switch or
 * write. Backing and DayMark make the panels, and SelfHiding gives a mark a Hider with its time
 * from HudData and leaves it off. The day and night marks and the shop hint get no Hider, so they
 * stay as they are until something switches them.
 */
#include "game/ui/HudMarks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/content/HudData.h"
#include "game/ui/Hider.h"
#include "game/ui/WidgetBuilders.h"

namespace {
// `name` serves as both the object's name and the widget's id, so renaming a mark also changes the
// id it is looked up by.
hf::Panel* Backing(hf::Scene& scene, hf::Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                   hf::Color color) {
    auto* p = scene.CreateGameObject(name, &parent)->AddComponent<hf::Panel>();
    p->Place(anchor, position, size);
    p->color = color;
    p->id = name;
    return p;
}

// Both marks are built on the same spot, so only one should be on at a time. The panel's id is the
// bare name and the label's has a prefix: "redDayMark" and "UIManager.redDayMark".
hf::GameObject* DayMark(hf::Scene& scene, hf::Transform& hud, const char* name, const char* text, hf::Color color) {
    // Left of the clock strip, as tall as it; the crops' timer stands on its right.
    auto* mark = Backing(scene, hud, name, {0.5f, 1.f}, {-200.f, -48.f}, {84.f, 76.f}, color);
    auto* label = Widgets::MakeText(scene, mark->transform(), std::string(name) + "Text", text, {0.5f, 0.5f}, {0.f, 0.f}, {84.f, 40.f}, 20.f);
    label->id = std::string("UIManager.") + name;
    return &mark->gameObject();
}

// The countdown belongs to the switching on: each time the mark is enabled, Hider starts a wait of
// `seconds`. Starting off keeps the mark unseen until then.
void SelfHiding(hf::GameObject& o, float seconds) {
    o.AddComponent<Hider>()->timer = seconds;
    o.SetActive(false);
}
}  // namespace

HudMarks HudMarks::Build(hf::Scene& scene, hf::Transform& hud, const HudData& times) {
    HudMarks m;
    m.normalDayMark = DayMark(scene, hud, "normalDayMark", "DAY", {0.75f, 0.55f, 0.08f, 0.85f});
    m.redDayMark = DayMark(scene, hud, "redDayMark", "NIGHT", {0.6f, 0.06f, 0.06f, 0.85f});
    // The day mark stays on and the night mark goes off, so the HUD starts out reading "DAY".
    m.redDayMark->SetActive(false);

    // Above the crosshair, clear of the player's figure below it.
    auto* headShot = Widgets::MakeText(scene, hud, "headShotMark", "HEAD SHOT!", {0.5f, 0.5f}, {0.f, 70.f}, {300.f, 44.f}, 32.f);
    headShot->id = "UIManager.headShotMark";
    headShot->color = {1.f, 0.35f, 0.2f, 1.f};
    // This mark has no panel behind it; the text's own object is what gets shown and hidden.
    m.headShotMark = &headShot->gameObject();
    SelfHiding(*m.headShotMark, times.headShotMarkSeconds);

    // The captions and numbers are children of this panel, so switching its object switches the
    // whole mark.
    auto* save = Backing(scene, hud, "saveMark", {1.f, 1.f}, {-170.f, -136.f}, {300.f, 84.f}, {0.04f, 0.24f, 0.1f, 0.7f});
    auto& s = save->transform();
    Widgets::MakeText(scene, s, "SaveMarkTitle", "Game saved", {0.5f, 0.5f}, {0.f, 20.f}, {280.f, 32.f}, 24.f)->id = "UIManager.saveMark";
    Widgets::MakeText(scene, s, "SaveMarkDayCaption", "Night", {0.5f, 0.5f}, {-95.f, -18.f}, {70.f, 28.f}, 18.f);
    // Only the two numbers are handed out, since they change with each save; the captions beside
    // them are fixed. With a width of 50 about -40, this one spans -65 to -15, clear of the
    // caption that ends at -60 only in its centred text.
    m.savemarkNumberDay = Widgets::MakeText(scene, s, "SaveMarkDay", "1", {0.5f, 0.5f}, {-40.f, -18.f}, {50.f, 30.f}, 22.f);
    m.savemarkNumberDay->id = "UIManager.savemarkNumberDay";
    Widgets::MakeText(scene, s, "SaveMarkDeadCaption", "Killed", {0.5f, 0.5f}, {40.f, -18.f}, {80.f, 28.f}, 18.f);
    m.savemarkCountdead = Widgets::MakeText(scene, s, "SaveMarkDead", "30", {0.5f, 0.5f}, {105.f, -18.f}, {60.f, 30.f}, 22.f);
    m.savemarkCountdead->id = "UIManager.savemarkCountdead";
    m.saveMark = &save->gameObject();
    SelfHiding(*m.saveMark, times.saveMarkSeconds);

    // Beside the balance it changes, clear of the leaders' button under it.
    auto* flyer = Backing(scene, hud, "moneyAmount", {0.f, 1.f}, {340.f, -48.f}, {104.f, 40.f}, {0.f, 0.f, 0.f, 0.45f});
    // The text starts empty, so whoever shows the flyer has to write the amount as well.
    m.moneyAmountText = Widgets::MakeText(scene, flyer->transform(), "MoneyAmountText", "", {0.5f, 0.5f}, {0.f, 0.f}, {104.f, 36.f}, 26.f);
    m.moneyAmountText->id = "UIManager.moneyAmountText";
    m.moneyAmount = &flyer->gameObject();
    SelfHiding(*m.moneyAmount, times.moneyFlyerSeconds);

    auto* shop = Backing(scene, hud, "goToShopObject", {0.5f, 1.f}, {0.f, -212.f}, {360.f, 44.f}, {0.1f, 0.2f, 0.45f, 0.7f});
    Widgets::MakeText(scene, shop->transform(), "GoToShopText", "The shop is open: go and see!", {0.5f, 0.5f}, {0.f, 0.f}, {350.f, 36.f},
                      22.f)
        ->id = "UIManager.goToShopObject";
    m.goToShopObject = &shop->gameObject();
    // Hidden like the others but without a Hider: once switched on, the hint stays until it is
    // switched off.
    m.goToShopObject->SetActive(false);
    return m;
}
