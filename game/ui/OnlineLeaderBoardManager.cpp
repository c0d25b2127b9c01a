/*
 * Fills a scrolling list with the rows of one board and scrolls it to the player's row. The three
 * Show methods for the boards go through ShowBoard, which clears the old rows, shows the loading
 * object and sends a request; the page comes back through onGetLeaderBoard to GetLeaderBoard.
 * Awake subscribes before Start sends the first request, so the answer has a listener.
 * currentBoard remembers what to ask for on a reload, while targetElement and rang describe the
 * player's row and are reset along with the rows.
 */
#include "game/ui/OnlineLeaderBoardManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/OperatingSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/services/OnlineLeaderBoard.h"
#include "game/ui/Leader.h"
#include "game/ui/NameText.h"

#include <algorithm>
#include <cmath>

void OnlineLeaderBoardManager::Awake() {
    if (auto* v = viewportPanel.Get()) viewportPanelStartPos = v->layout.anchoredPosition;
    swipeSub_ = Leader::onSwipeToPlayer.Subscribe([this](hf::Widget* row) { SetTargetRect(row); });
    if (auto* boards = OnlineLeaderBoard::Instance()) {
        pageSub_ = boards->onGetLeaderBoard.Subscribe([this](const hf::BoardPage& page) { GetLeaderBoard(page); });
        nameSub_ = boards->onNameChanged.Subscribe([this] { ReloadBoard(); });
    }
    if (auto* b = posButton.Get()) posSub_ = b->onClick.Subscribe([this] { BackToPos(); });
}

void OnlineLeaderBoardManager::Start() {
    ShowGlobalBoard();
    StartName();
}

// The order matters. The loading object goes on before the connection check, because a failed
// check switches it off again in favour of the problem panel. currentBoard is set before
// RequestBoard, which picks its call by that id.
void OnlineLeaderBoardManager::ShowBoard(const std::string& id) {
    ClearLeaderBoard();
    if (auto* l = loadingObject.Get()) l->SetActive(true);
    Checkconnection();
    currentBoard = id;
    RequestBoard();
}

void OnlineLeaderBoardManager::ShowGlobalBoard() {
    auto* boards = OnlineLeaderBoard::Instance();
    // The literal id stands in when there is no board service; RequestBoard then returns without
    // asking for anything.
    const std::string id = boards ? boards->globalBoardID : "Global_Leaderboard";
    hf::Log::Info(id);
    ShowBoard(id);
}

void OnlineLeaderBoardManager::ShowWeekBoard() {
    auto* boards = OnlineLeaderBoard::Instance();
    ShowBoard(boards ? boards->weekBoardID : "Week_LeaderBoard");
}

void OnlineLeaderBoardManager::ShowDayBoard() {
    auto* boards = OnlineLeaderBoard::Instance();
    ShowBoard(boards ? boards->dayBoardID : "Day_LeaderBoard");
}

void OnlineLeaderBoardManager::RequestBoard() {
    auto* boards = OnlineLeaderBoard::Instance();
    if (!boards) return;
    // An id that is neither the week's nor the day's falls through to the global board.
    if (currentBoard == boards->weekBoardID) boards->GetScoresWeek();
    else if (currentBoard == boards->dayBoardID) boards->GetScoresDay();
    else boards->GetScoresGlobal();
}

void OnlineLeaderBoardManager::Checkconnection() {
    if (!hf::OperatingSystem::IsReachable()) ProblemWithBoardLoading(NoInternet);
}

void OnlineLeaderBoardManager::ProblemWithBoardLoading(const std::string& text) {
    if (auto* l = loadingObject.Get()) l->SetActive(false);
    if (auto* p = problemPanel.Get()) p->SetActive(true);
    if (auto* t = problemPanelText.Get()) t->text = text;
}

// An empty page ends the loading state but adds no rows.
void OnlineLeaderBoardManager::GetLeaderBoard(const hf::BoardPage& page) {
    if (auto* l = loadingObject.Get()) l->SetActive(false);
    if (!page.entries.empty()) ShowLeaderBoard(page);
}

void OnlineLeaderBoardManager::ShowLeaderBoard(const hf::BoardPage& page) {
    auto* content = parentForLeader.Get();
    auto* boards = OnlineLeaderBoard::Instance();
    if (!content) return;
    for (const auto& entry : page.entries) {
        // Rows are appended, so the index carries on from those already listed: with 10 rows
        // present the next one gets index 10. A fresh board therefore needs ClearLeaderBoard
        // first.
        const int index = static_cast<int>(currentLeadersList.size());
        Leader* row = Leader::Build(gameObject().scene(), content->transform(), index);
        const bool mine = boards && boards->IsMine(entry);
        char score[32];
        // Prints the score without decimals, so 1234.6 reads "1235".
        std::snprintf(score, sizeof score, "%.0f", entry.score);
        row->Setup(entry.rank, entry.name, score, mine);
        currentLeadersList.emplace_back(row);
        if (mine) {
            // rang is the row's place in this list, not its rank on the board. Ranks count from
            // zero, so entry.rank 0 is shown as "#1".
            rang = index;
            if (auto* t = rangText.Get()) t->text = "#" + std::to_string(entry.rank + 1);
        }
    }
    content->layout.sizeDelta.y = static_cast<float>(currentLeadersList.size()) * Leader::Height;
    StopRoutine(scroll_);
    // The first five rows, indexes 0 to 4, need no scrolling. The target row is the one reported
    // through onSwipeToPlayer.
    if (targetElement.Get() && rang > 4) ScrollToTarget();
}

void OnlineLeaderBoardManager::BackToPos() {
    // A scroll still under way is stopped first, or two routines would write the content's
    // position in turn.
    StopRoutine(scroll_);
    if (targetElement.Get()) ScrollToTarget();
}

float OnlineLeaderBoardManager::ScrollTarget(const hf::Widget& row) {
    // A row centred at y = -300 with height 80 gives 300 - 5 - 40 = 255. Its top edge is at 260,
    // so 5 units stay free above it.
    return -row.layout.anchoredPosition.y - 5.f - row.layout.sizeDelta.y / 2.f;
}

void OnlineLeaderBoardManager::ScrollToTarget() {
    if (auto* row = targetElement.Get()) scroll_ = StartRoutine(AnimateScrollToPosition(ScrollTarget(*row)));
}

hf::Routine OnlineLeaderBoardManager::AnimateScrollToPosition(float target) {
    auto* content = parentForLeader.Get();
    if (!content) co_return;
    // Past the end of the rows the view would show nothing: the scroll range is the real bound.
    const float range = scrollRect.Get() ? scrollRect->scrollRange() : content->layout.sizeDelta.y;
    // A target of 255 with a scroll range of 180 ends at 180.
    target = std::clamp(target, 0.f, std::min(range, content->layout.sizeDelta.y));
    const float start = content->layout.anchoredPosition.y;
    float elapsed = 0.f;
    while (elapsed < ScrollSeconds) {
        co_await hf::NextFrame();
        // The content may be destroyed while the routine waits for a frame, so the handle is
        // checked again before the pointer is used.
        if (!parentForLeader.Get()) co_return;
        elapsed += hf::Time::Current().deltaTime;
        // Moves at constant speed: from 0 to 200, 0.5 s of the 2 s gives 50. The cap at 1 keeps a
        // long frame from overshooting.
        content->layout.anchoredPosition.y = start + (target - start) * std::min(1.f, elapsed / ScrollSeconds);
    }
    content->layout.anchoredPosition.y = target;
}

// Does nothing when no rows are listed. Otherwise it also forgets the player's row, so BackToPos
// has nothing to scroll to until a new one is reported.
void OnlineLeaderBoardManager::ClearLeaderBoard() {
    if (!currentLeadersList.empty()) {
        for (auto it = currentLeadersList.rbegin(); it != currentLeadersList.rend(); ++it)
            if (auto* row = it->Get()) hf::Destroy(&row->gameObject());
        currentLeadersList.clear();
        targetElement.Reset();
        rang = -1;
        if (auto* v = viewportPanel.Get()) v->layout.anchoredPosition = viewportPanelStartPos;
    }
}

void OnlineLeaderBoardManager::StartName() {
    auto* boards = OnlineLeaderBoard::Instance();
    if (auto* f = _playerUsernameInput.Get(); f && boards) f->SetText(NameText::BeforeHash(boards->currentPlayerName));
}

void OnlineLeaderBoardManager::ChangeName() {
    auto* field = _playerUsernameInput.Get();
    auto* boards = OnlineLeaderBoard::Instance();
    if (!field || !boards) return;
    const std::string current = NameText::BeforeHash(boards->currentPlayerName);
    const std::string input = field->text();
    // The prompt is text this method puts into the field itself, so it must not be sent as a name.
    if (input == NamePrompt) return;
    // The comparison leaves out the discriminator: for "Ann#1234", typing "Ann" counts as
    // unchanged and brings up the prompt.
    if (input == current || input.empty()) {
        field->SetText(NamePrompt);
        return;
    }
    boards->ChangePlayerName(input);
    ClearLeaderBoard();
}

// Asks again for the board in currentBoard without clearing, because ChangeName has already
// emptied the list.
void OnlineLeaderBoardManager::ReloadBoard() { RequestBoard(); }
