#pragma once
// The boards' scene: up to 100 rows around the player on the board of the tab in use, the
// player's own row scrolled into view, the rank, and the name the player goes by.
#include "engine/board/BoardTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace hf {
class Button;
class GameObject;
class InputField;
class ScrollView;
class Text;
class Widget;
}  // namespace hf
class Leader;

class OnlineLeaderBoardManager final : public hf::Component {
public:
    static constexpr const char* NamePrompt = "input new name";
    static constexpr const char* NoInternet = "Check internet connection";
    static constexpr float ScrollSeconds = 2.f;

    hf::Handle<hf::Widget> parentForLeader;
    std::vector<hf::Handle<Leader>> currentLeadersList;
    hf::Handle<hf::InputField> _playerUsernameInput;
    hf::Handle<hf::GameObject> problemPanel;
    hf::Handle<hf::Text> problemPanelText;
    hf::Handle<hf::GameObject> loadingObject;
    hf::Handle<hf::ScrollView> scrollRect;
    hf::Handle<hf::Widget> viewportPanel;
    glm::vec2 viewportPanelStartPos{0.f};
    hf::Handle<hf::Widget> targetElement;
    std::string currentBoard;
    hf::Handle<hf::Text> rangText;
    int rang = -1;
    hf::Handle<hf::Button> posButton;

    void ShowGlobalBoard();
    void ShowWeekBoard();
    void ShowDayBoard();
    void Checkconnection();
    void ProblemWithBoardLoading(const std::string& text);
    void GetLeaderBoard(const hf::BoardPage& page);
    void ShowLeaderBoard(const hf::BoardPage& page);
    void BackToPos();
    void ClearLeaderBoard();
    void StartName();
    void ChangeName();
    void ReloadBoard();
    void SetTargetRect(hf::Widget* row) { targetElement.Reset(row); }
    // Where the content stands with that row at the viewport's top: -y - 5 - h/2.
    static float ScrollTarget(const hf::Widget& row);

    void Awake() override;
    void Start() override;

private:
    void ShowBoard(const std::string& id);
    void RequestBoard();
    void ScrollToTarget();
    hf::Routine AnimateScrollToPosition(float target);
    hf::Subscription swipeSub_, pageSub_, nameSub_, posSub_;
    hf::RoutineId scroll_{};
};
