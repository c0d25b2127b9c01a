/*
 * Builds the leaderboards scene in one step, with all its controllers on the canvas object. Tabs
 * and buttons call OnlineLeaderBoardManager or RateManager through click subscriptions that are
 * handed to a shared SceneLinks. The manager receives pointers to the list, the name field and the
 * message widgets, so those must exist before it is used. The loading text, problem panel and rate
 * panel are built complete and then switched off.
 */
#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/SceneLinks.h"
#include "game/services/RateManager.h"
#include "game/scenes/Scenes.h"
#include "game/ui/ButtonManager.h"
#include "game/ui/ClearTextOnFocus.h"
#include "game/ui/MarkButton.h"
#include "game/ui/MenuManagerLeaders.h"
#include "game/ui/OnlineLeaderBoardManager.h"
#include "game/ui/WidgetBuilders.h"

namespace Scenes {
namespace {
// Used for both the sky and the full backdrop panel, so no other colour shows around the
// interface.
constexpr hf::Color Backdrop{0.12f, 0.14f, 0.2f, 1.f};
constexpr hf::Color Tab{0.22f, 0.26f, 0.36f, 1.f};

// Makes a tab button with an underline that starts hidden, and returns the MarkButton holding
// both. The caller adds the click action and lights the mark of the starting tab. Callers pass x
// values 220 apart, which leaves gaps of 20 between tabs 200 wide.
MarkButton* MakeTab(hf::Scene& scene, hf::Transform& parent, const char* id, const char* label, float x) {
    auto* button = Widgets::MakeButton(scene, parent, id, label, {0.5f, 1.f}, {x, -140.f}, {200.f, 52.f});
    button->color = Tab;
    auto* mark = scene.CreateGameObject("Mark", &button->transform())->AddComponent<hf::Panel>();
    // Anchored to the button's bottom edge: a strip 6 high, centred 3 above the edge, lies just
    // inside the button.
    mark->Place({0.5f, 0.f}, {0.f, 3.f}, {200.f, 6.f});
    mark->color = {1.f, 0.84f, 0.3f, 1.f};
    mark->gameObject().SetActive(false);
    auto* tab = button->gameObject().AddComponent<MarkButton>();
    tab->button = button;
    tab->mark = &mark->gameObject();
    return tab;
}
// Offered from its button once per installation; its three buttons lead on or close it.
void BuildRatePanel(hf::Scene& scene, hf::Transform& root, SceneLinks& links) {
    // Lives on the canvas object, not on the panel, so it stays active while the panel is hidden
    // and the open button can still reach it.
    auto* rate = root.gameObject().AddComponent<RateManager>();
    rate->gamePage = GameContent::Get().app.gamePage;
    rate->developerPage = GameContent::Get().app.developerPage;
    auto* open = Widgets::MakeButton(scene, root, "RateManager.showButton", "Rate us", {0.f, 0.f}, {120.f, 60.f}, {180.f, 56.f});
    // The handler holds a raw pointer to the RateManager. The subscription is kept by the
    // SceneLinks on the same canvas object, so the two share one lifetime.
    links.Add(open->onClick.Subscribe([rate] { rate->ShowPanel(); }));

    auto* panel = Widgets::MakePanel(scene, root, "RatePanel", {0.f, 0.f, 0.f, 0.6f});
    // Stops clicks from reaching the leaderboard behind the panel.
    panel->blocksPointer = true;
    auto* card = scene.CreateGameObject("Card", &panel->transform())->AddComponent<hf::Panel>();
    card->Place({0.5f, 0.5f}, {0.f, 0.f}, {560.f, 300.f});
    card->color = {0.93f, 0.89f, 0.78f, 1.f};
    auto* ask = Widgets::MakeText(scene, card->transform(), "RateText", "Enjoying the farm? Rate the game!", {0.5f, 0.5f}, {0.f, 90.f},
                                  {520.f, 50.f}, 28.f);
    ask->color = {0.2f, 0.2f, 0.2f, 1.f};
    // Makes one card button and binds it to a RateManager method. The outer lambda may capture by
    // reference because it is used only inside this function; the click handler outlives the
    // function, so it copies rate and action. The y values are 65 apart, leaving 9 between buttons
    // 56 high.
    auto button = [&](const char* id, const char* label, float y, void (RateManager::*action)()) {
        auto* b = Widgets::MakeButton(scene, card->transform(), id, label, {0.5f, 0.5f}, {0.f, y}, {320.f, 56.f});
        links.Add(b->onClick.Subscribe([rate, action] { (rate->*action)(); }));
    };
    button("RateManager.rateButton", "Rate", 20.f, &RateManager::Rate);
    button("RateManager.otherGamesButton", "Our other games", -45.f, &RateManager::OtherGames);
    button("RateManager.closeButton", "Not now", -110.f, &RateManager::ClosePanel);
    rate->ratePanel = &panel->gameObject();
    panel->gameObject().SetActive(false);
}
}  // namespace

// Returns a single build step. Nothing is created until the step is run with a scene.
std::vector<hf::SceneManager::BuildStep> LeaderBoardsSteps() {
    return {[](hf::Scene& scene) {
        hf::RenderSettings::Current().skyColor = Backdrop;
        auto* canvas = Widgets::MakeCanvas(scene, "LeaderBoardsCanvas", 0);
        auto& root = canvas->transform();
        Widgets::MakePanel(scene, root, "Backdrop", Backdrop);
        Widgets::MakeText(scene, root, "Title", "Leaderboards", {0.5f, 1.f}, {0.f, -60.f}, {800.f, 60.f}, 44.f);

        auto* manager = canvas->gameObject().AddComponent<OnlineLeaderBoardManager>();
        auto* links = canvas->gameObject().AddComponent<SceneLinks>();
        auto* tabs = canvas->gameObject().AddComponent<ButtonManager>();
        MarkButton* global = MakeTab(scene, root, "LeaderBoards.globalTab", "All time", -220.f);
        MarkButton* week = MakeTab(scene, root, "LeaderBoards.weekTab", "This week", 0.f);
        MarkButton* day = MakeTab(scene, root, "LeaderBoards.dayTab", "Today", 220.f);
        tabs->buttons = {global, week, day};
        // MakeTab leaves the marks off, so the first highlight is set by hand. It shows the
        // all-time tab as chosen before any click.
        global->mark->SetActive(true);
        // These handlers only ask for a board. They don't move the highlight; the tabs are given
        // to ButtonManager through its buttons list.
        links->Add(global->button->onClick.Subscribe([manager] { manager->ShowGlobalBoard(); }));
        links->Add(week->button->onClick.Subscribe([manager] { manager->ShowWeekBoard(); }));
        links->Add(day->button->onClick.Subscribe([manager] { manager->ShowDayBoard(); }));

        auto* view = scene.CreateGameObject("ScrollRect", &root)->AddComponent<hf::ScrollView>();
        view->Place({0.5f, 0.5f}, {-40.f, -8.f}, {780.f, 336.f});
        view->color = {0.f, 0.f, 0.f, 0.25f};
        view->id = "OnlineLeaderBoardManager.scrollRect";
        auto* content = scene.CreateGameObject("Content", &view->transform())->AddComponent<hf::Panel>();
        // Anchor and pivot are both at the top centre, so the list grows downwards and its first
        // row stays at the top of the view. The height starts at 0 because there are no rows yet:
        // at a height of 500 the panel would reach from 0 to -500.
        content->layout.anchorMin = content->layout.anchorMax = content->layout.pivot = {0.5f, 1.f};
        content->layout.sizeDelta = {780.f, 0.f};
        view->SetContent(content);
        manager->scrollRect = view;
        manager->parentForLeader = content;
        manager->viewportPanel = content;

        // The player's rank and the button back to the player's row, beside the list.
        auto* rank = Widgets::MakeText(scene, root, "RangText", "", {0.5f, 0.5f}, {470.f, 100.f}, {140.f, 50.f}, 40.f);
        rank->id = "OnlineLeaderBoardManager.rangText";
        rank->color = {1.f, 0.84f, 0.3f, 1.f};
        manager->rangText = rank;
        // Starts at x 395, clear of the list, whose right edge is at 350. Unlike the other buttons
        // it gets no subscription here; the manager is simply given the button.
        manager->posButton = Widgets::MakeButton(scene, root, "OnlineLeaderBoardManager.posButton", "My place", {0.5f, 0.5f}, {470.f, 40.f},
                                                 {150.f, 52.f});

        auto* input = scene.CreateGameObject("OnlineLeaderBoardManager._playerUsernameInput", &root)->AddComponent<hf::InputField>();
        input->id = "OnlineLeaderBoardManager._playerUsernameInput";
        input->Place({0.5f, 0.f}, {-150.f, 130.f}, {380.f, 52.f});
        // Limits how much can be typed into the name field.
        input->characterLimit = 24;
        input->placeholder = "your name";
        manager->_playerUsernameInput = input;
        input->gameObject().AddComponent<ClearTextOnFocus>()->inputField = input;
        auto* confirm = Widgets::MakeButton(scene, root, "OnlineLeaderBoardManager.changeNameButton", "Change name", {0.5f, 0.f},
                                            {150.f, 130.f}, {200.f, 52.f});
        // ChangeName takes no argument, as the manager already holds the input field.
        links->Add(confirm->onClick.Subscribe([manager] { manager->ChangeName(); }));

        // Shares the list's centre of (-40, -8), not the screen's, so the message appears over the
        // rows it stands in for. The problem panel below uses the same point.
        auto* loading = Widgets::MakeText(scene, root, "LoadingObject", "Loading...", {0.5f, 0.5f}, {-40.f, -8.f}, {300.f, 40.f}, 28.f);
        loading->gameObject().SetActive(false);
        manager->loadingObject = &loading->gameObject();
        auto* problem = scene.CreateGameObject("ProblemPanel", &root)->AddComponent<hf::Panel>();
        problem->Place({0.5f, 0.5f}, {-40.f, -8.f}, {520.f, 120.f});
        problem->color = {0.45f, 0.1f, 0.1f, 0.92f};
        manager->problemPanelText = Widgets::MakeText(scene, problem->transform(), "ProblemPanelText", "", {0.5f, 0.5f}, {0.f, 0.f},
                                                      {500.f, 60.f}, 28.f);
        manager->problemPanelText->id = "OnlineLeaderBoardManager.problemPanelText";
        // Hiding the panel hides its text as well. The manager keeps both pointers, so it can set
        // the message before showing the panel.
        problem->gameObject().SetActive(false);
        manager->problemPanel = &problem->gameObject();

        BuildRatePanel(scene, root, *links);

        auto* back = Widgets::MakeButton(scene, root, "MenuManagerLeaders.backButton", "Back to the farm", {0.5f, 0.f}, {0.f, 60.f},
                                         {360.f, 64.f});
        canvas->gameObject().AddComponent<MenuManagerLeaders>()->backButton = back;
    }};
}

}  // namespace Scenes
