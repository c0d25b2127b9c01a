/*
 * Builds a leaderboard row and fills it with a player's result. Build places the row by its index
 * and makes the texts and three hidden medals; Setup then writes the texts and picks the medal
 * from the rank. For the player's own row Setup goes on to PostSetup, which recolours the texts
 * and raises an event carrying the row's panel.
 */
#include "game/ui/Leader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/ui/NameText.h"
#include "game/ui/WidgetBuilders.h"

Leader* Leader::Build(hf::Scene& scene, hf::Transform& parent, int index) {
    auto* row = scene.CreateGameObject("Leader", &parent)->AddComponent<hf::Panel>();
    row->layout.anchorMin = row->layout.anchorMax = {0.5f, 1.f};
    row->layout.pivot = {0.5f, 0.5f};
    // Rows hang from the parent's top edge and are placed by their centres: index 0 sits at -22,
    // index 1 at -66.
    row->layout.anchoredPosition = {0.f, -(index * Height + Height / 2.f)};
    // The panel is 4 units shorter than the row's step, which leaves a gap between neighbours.
    row->layout.sizeDelta = {760.f, Height - 4.f};
    row->color = index % 2 ? hf::Color{1.f, 1.f, 1.f, 0.06f} : hf::Color{1.f, 1.f, 1.f, 0.12f};
    auto& r = row->transform();
    auto* leader = row->gameObject().AddComponent<Leader>();
    // All three medals share one place at the row's left end and start off; Setup lights one at
    // most.
    auto medal = [&](const char* name, hf::Color color) {
        auto* image = scene.CreateGameObject(name, &r)->AddComponent<hf::Image>();
        image->Place({0.f, 0.5f}, {28.f, 0.f}, {30.f, 30.f});
        image->color = color;
        image->sliced = true;
        image->gameObject().SetActive(false);
        return &image->gameObject();
    };
    leader->gold = medal("Gold", {1.f, 0.8f, 0.15f, 1.f});
    leader->silver = medal("Silver", {0.78f, 0.8f, 0.84f, 1.f});
    leader->bronze = medal("Bronze", {0.8f, 0.5f, 0.25f, 1.f});
    leader->positionText = Widgets::MakeText(scene, r, "PositionText", "", {0.f, 0.5f}, {90.f, 0.f}, {70.f, 36.f}, 24.f);
    leader->nameText = Widgets::MakeText(scene, r, "NameText", "", {0.5f, 0.5f}, {-40.f, 0.f}, {420.f, 36.f}, 24.f);
    leader->nameText->align = hf::TextAlign::Left;
    leader->scoreText = Widgets::MakeText(scene, r, "ScoreText", "", {1.f, 0.5f}, {-80.f, 0.f}, {140.f, 36.f}, 24.f);
    leader->scoreText->align = hf::TextAlign::Right;
    return leader;
}

std::string Leader::RowName(const std::string& name) { return NameText::CutToCharacters(NameText::BeforeHash(name), MaxNameLength); }

// The rank is 0-based in the data and 1-based on screen: `pos` 0 shows "1" and the gold medal.
// `score` arrives as finished text and is shown unchanged.
void Leader::Setup(std::int64_t pos, const std::string& name, const std::string& score, bool isMine) {
    if (auto* t = positionText.Get()) t->text = std::to_string(pos + 1);
    if (auto* t = nameText.Get()) t->text = RowName(name);
    if (auto* t = scoreText.Get()) t->text = score;
    hf::Handle<hf::GameObject>* medals[] = {&gold, &silver, &bronze};
    // Every medal is set on each call, not just the matching one, so filling a row again also
    // clears the medal it had. From `pos` 3 on, all are off.
    for (std::int64_t i = 0; i < 3; ++i)
        if (auto* m = medals[i]->Get()) m->SetActive(pos == i);
    if (isMine) PostSetup();
}

void Leader::PostSetup() {
    for (auto* handle : {&positionText, &nameText, &scoreText})
        if (auto* t = handle->Get()) t->color = mineColor;
    // The event passes the row's widget, which is the panel Build put on the same object as this
    // component.
    onSwipeToPlayer.Raise(gameObject().GetComponent<hf::Panel>());
}
