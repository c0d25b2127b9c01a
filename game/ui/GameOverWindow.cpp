#include "game/ui/GameOverWindow.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

namespace {

// Sets the object name but no id; Build adds an id to the labels that need one.
hf::Text* Label(hf::Scene& scene, hf::Transform& parent, const char* name, const char* text, glm::vec2 position, glm::vec2 size,
                float fontSize, hf::TextAlign align) {
    auto* t = scene.CreateGameObject(name, &parent)->AddComponent<hf::Text>();
    t->Place({0.5f, 0.5f}, position, size);
    t->text = text;
    t->fontSize = fontSize;
    t->align = align;
    return t;
}

// The id serves as both the object name and the button id. Buttons are centred across the card, so
// only y is passed.
hf::Button* WindowButton(hf::Scene& scene, hf::Transform& parent, const char* id, const char* label, float y, glm::vec2 size,
                         hf::Color color) {
    auto* b = scene.CreateGameObject(id, &parent)->AddComponent<hf::Button>();
    b->id = id;
    b->label = label;
    b->fontSize = 28.f;
    b->color = color;
    b->Place({0.5f, 0.5f}, {0.f, y}, size);
    return b;
}

}  // namespace

GameOverWindow GameOverWindow::Build(hf::Scene& scene) {
    auto* root = scene.CreateGameObject("GameOverWindow");
    root->AddComponent<hf::Canvas>()->sortOrder = SortOrder;
    auto* shade = scene.CreateGameObject("Shade", &root->transform())->AddComponent<hf::Panel>();
    shade->Stretch();
    // A tint only: the death fade has darkened the view already, and the body should show behind.
    shade->color = {0.18f, 0.02f, 0.02f, 0.3f};
    shade->blocksPointer = true;

    auto* card = scene.CreateGameObject("Card", &shade->transform())->AddComponent<hf::Panel>();
    card->Place({0.5f, 0.5f}, {0.f, 0.f}, {600.f, 440.f});
    card->color = {0.1f, 0.09f, 0.08f, 1.f};
    auto& c = card->transform();
    auto* title = Label(scene, c, "Title", "Game over", {0.f, 160.f}, {560.f, 70.f}, 54.f, hf::TextAlign::Center);
    title->color = {0.9f, 0.2f, 0.16f, 1.f};
    // Caption right-aligned and number left-aligned about the card's middle, so both rows line up.
    Label(scene, c, "ScoreCaption", "Zombies killed", {-80.f, 80.f}, {300.f, 40.f}, 28.f, hf::TextAlign::Right);
    auto* score = Label(scene, c, "EndScore", "0", {140.f, 80.f}, {120.f, 44.f}, 34.f, hf::TextAlign::Left);
    score->id = "ScoreManager.endScoreText";
    Label(scene, c, "BestCaption", "Best", {-80.f, 30.f}, {300.f, 40.f}, 28.f, hf::TextAlign::Right);
    auto* best = Label(scene, c, "EndBest", "0", {140.f, 30.f}, {120.f, 44.f}, 34.f, hf::TextAlign::Left);
    best->id = "ScoreManager.endbestScore";
    best->color = {1.f, 0.85f, 0.3f, 1.f};

    GameOverWindow w;
    w.window = root;
    // Continue above start over: without a save its place reads as space under the scores,
    // not as a hole at the bottom of the card.
    w.restartFromLastSave = WindowButton(scene, c, "UIManager.restartFromLastSave", "Continue from the last save", -68.f,
                                         {440.f, 70.f}, {0.22f, 0.55f, 0.2f, 1.f});
    w.restartButton =
        WindowButton(scene, c, "UIManager.restartButton", "Start over", -156.f, {290.f, 70.f}, {0.3f, 0.36f, 0.5f, 1.f});
    w.restartButton->layout.anchoredPosition.x = -75.f;
    // The boards, for a look at where the run ended before starting again.
    w.leadersButton = WindowButton(scene, c, "UIManager.leadersButton", "Leaders", -156.f, {140.f, 70.f}, {0.28f, 0.3f, 0.33f, 1.f});
    w.leadersButton->layout.anchoredPosition.x = 150.f;
    w.endScoreText = score;
    w.endbestScore = best;
    root->SetActive(false);
    return w;
}
