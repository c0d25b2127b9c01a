/*
 * Shows the player's daily rank beside a button that leads to the boards. Build creates both
 * widgets and puts the component on the button's own object; Inject supplies the scene loader, and
 * Start connects the click and the rank event. A rank can be there before this view exists or
 * arrive later, so Start handles the first case and SetRank the second.
 */
#include "game/ui/OnlineLeaderBoardMainView.h"

#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AnimTweenManager.h"
#include "game/core/SaveData.h"
#include "game/core/SceneLoader.h"
#include "game/core/SceneNames.h"
#include "game/services/OnlineLeaderBoard.h"
#include "game/ui/WidgetBuilders.h"

OnlineLeaderBoardMainView* OnlineLeaderBoardMainView::Build(hf::Scene& scene, hf::Transform& hud) {
    // Under the money and kills strip, where the player looks for the score.
    auto* button = Widgets::MakeButton(scene, hud, "OnlineLeaderBoardMainView.leaderButton", "Leaders", {0.f, 1.f}, {84.f, -122.f},
                                       {128.f, 56.f});
    button->color = {0.f, 0.f, 0.f, 0.45f};
    button->fontSize = 20.f;
    // The button starts disabled; Start or SetRank enables it when there is a rank to show.
    button->interactable = false;
    auto* rank = Widgets::MakeText(scene, hud, "RankText", "", {0.f, 1.f}, {190.f, -122.f}, {90.f, 40.f}, 28.f);
    rank->id = "OnlineLeaderBoardMainView.rankText";
    rank->color = {1.f, 0.84f, 0.3f, 1.f};
    auto* view = button->gameObject().AddComponent<OnlineLeaderBoardMainView>();
    // Start reads both handles, so they must be filled in before it runs.
    view->leaderButton = button;
    view->rankText = rank;
    return view;
}

void OnlineLeaderBoardMainView::Inject(hf::Services& services) { sceneLoader_ = services.Resolve<SceneLoader>(); }

void OnlineLeaderBoardMainView::Start() {
    if (auto* b = leaderButton.Get()) clickSub_ = b->onClick.Subscribe([this] { Leaders(); });
    auto* boards = OnlineLeaderBoard::Instance();
    if (!boards) return;
    rankSub_ = boards->onGetPlayerPosition.Subscribe([this](int rank) { SetRank(rank); });
    // The subscription covers later arrivals, so a rank already held is read here. A negative
    // value means there is none yet, and the text stays empty.
    if (boards->currentPlayerRangDay >= 0) {
        if (auto* t = rankText.Get()) t->text = "#" + std::to_string(boards->currentPlayerRangDay);
        if (auto* b = leaderButton.Get()) b->interactable = true;
        Shake();
    }
}

void OnlineLeaderBoardMainView::SetRank(int rank) {
    if (auto* t = rankText.Get()) t->text = "#" + std::to_string(rank);
    // A missing save key leaves the button as it was; it does not disable one that Start has
    // enabled.
    if (SaveData::Has("FirstBattle"))
        if (auto* b = leaderButton.Get()) b->interactable = true;
    if (auto* boards = OnlineLeaderBoard::Instance()) boards->GetRandomNameFromBoard();
}

void OnlineLeaderBoardMainView::Leaders() {
    if (sceneLoader_) sceneLoader_->LoadScene(Scenes::LeaderBoards);
}

void OnlineLeaderBoardMainView::Shake() {
    auto* t = rankText.Get();
    if (!t) return;
    // The previous shake is stopped first, so that two tweens never drive the same scale together.
    shake_.Kill();
    shake_ = AnimTweenManager::DoScaleShake(t->transform(), ShakeScale, ShakeTime);
}
