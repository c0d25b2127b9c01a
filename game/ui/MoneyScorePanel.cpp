/*
 * Builds the money, kills and best-score strip as plain widgets and returns raw pointers to the
 * three number texts. The numbers start at "0" and are rewritten by whoever holds those pointers
 * or finds the texts by their ids. The struct does not own the widgets: they belong to the scene.
 */
#include "game/ui/MoneyScorePanel.h"

#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/ui/WidgetBuilders.h"

namespace {
// Wraps MakeText with a centre anchor and an alignment, and returns the text so that the caller
// can set its colour or id in the same statement.
hf::Text* Label(hf::Scene& scene, hf::Transform& parent, const char* name, const char* text, glm::vec2 position, glm::vec2 size,
                float fontSize, hf::TextAlign align) {
    auto* t = Widgets::MakeText(scene, parent, name, text, {0.5f, 0.5f}, position, size, fontSize);
    t->align = align;
    return t;
}
}  // namespace

MoneyScorePanel MoneyScorePanel::Build(hf::Scene& scene, hf::Transform& hud) {
    // As high as the clock, so the two read as one strip.
    auto* panel = scene.CreateGameObject("MoneyScorePanel", &hud)->AddComponent<hf::Panel>();
    panel->Place({0.f, 1.f}, {150.f, -48.f}, {260.f, 76.f});
    panel->color = {0.f, 0.f, 0.f, 0.45f};
    panel->id = "MoneyScorePanel";
    auto& p = panel->transform();
    const hf::Color caption{0.8f, 0.82f, 0.8f, 1.f};
    Label(scene, p, "MoneyCaption", "Money", {-56.f, 20.f}, {130.f, 24.f}, 18.f, hf::TextAlign::Left)->color = caption;
    MoneyScorePanel w;
    w.moneyText = Label(scene, p, "MoneyText", "0", {-56.f, -10.f}, {130.f, 40.f}, 34.f, hf::TextAlign::Left);
    w.moneyText->id = "UIManager.moneyText";
    w.moneyText->color = {1.f, 0.84f, 0.3f, 1.f};
    // Captions right-aligned and numbers left-aligned about one line, so the two rows line up.
    Label(scene, p, "ScoreCaption", "Kills", {45.f, 16.f}, {70.f, 28.f}, 18.f, hf::TextAlign::Right)->color = caption;
    // With positions read as box centres, the caption ends at 45 + 35 = 80 and the number starts
    // at 112 - 28 = 84, which leaves a gap of 4 between them.
    w.scoreText = Label(scene, p, "ScoreText", "0", {112.f, 16.f}, {56.f, 30.f}, 24.f, hf::TextAlign::Left);
    w.scoreText->id = "ScoreManager.scoreText";
    Label(scene, p, "BestCaption", "Best", {45.f, -16.f}, {70.f, 28.f}, 18.f, hf::TextAlign::Right)->color = caption;
    w.bestScoreText = Label(scene, p, "BestScoreText", "0", {112.f, -16.f}, {56.f, 30.f}, 24.f, hf::TextAlign::Left);
    w.bestScoreText->id = "ScoreManager.bestScoreText";
    return w;
}
