/*
 * Shows and hides one fading window in a scene built for the purpose and checks its alpha, its
 * buttons and the game's time scale on the way. Stage builds the scene and steps the frames by
 * hand, and HoldingWindow lets the test give the window a pause manager. The order matters: the
 * pause is handed over before the first Show, and frames must run after each Show or Hide for the
 * fade to move.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/PauseManager.h"
#include "game/ui/FadingWindow.h"

#include <gtest/gtest.h>

namespace {

class HoldingWindow final : public UI::FadingWindow {
public:
    void Hold(PauseManager* pause) { PauseWhileShown(pause); }
};

struct Stage {
    hf::Runtime rt;
    hf::TweenSystem tweens;
    HoldingWindow* window = nullptr;
    hf::CanvasGroup* group = nullptr;
    Stage() {
        rt.AddSystem(&tweens);
        rt.scenes().Register("Stage", {[this](hf::Scene& s) {
                                 auto* o = s.CreateGameObject("Window");
                                 group = o->AddComponent<hf::CanvasGroup>();
                                 window = o->AddComponent<HoldingWindow>();
                                 // The group is wired while the scene is being built, before the
                                 // two frames that start the window.
                                 window->_canvasGroup = group;
                             }});
        rt.scenes().LoadScene("Stage");
        rt.Frame(0.f);
        rt.Frame(0.f);  // started
    }
    void Run(float seconds) {
        // Steps of 0.05 s; the 1e-4 keeps rounding in the sum from adding a frame, so Run(0.1f)
        // runs exactly two.
        for (float t = 0.f; t < seconds - 1e-4f; t += 0.05f) rt.Frame(0.05f);
    }
};

// On real time both ways, so it fades over the game it holds paused.
TEST(FadingWindow, FadesInAndOutOnRealTimeOverTheGameItHolds) {
    Stage s;
    EXPECT_EQ(s.group->alpha, 0.f) << "transparent from the start";
    PauseManager pause;
    s.window->Hold(&pause);
    s.window->Show();
    EXPECT_EQ(hf::Time::Current().timeScale, 0.f);
    s.Run(UI::FadingWindow::ShowDuration / 2.f);
    EXPECT_GT(s.group->alpha, 0.2f);
    EXPECT_LT(s.group->alpha, 0.8f);
    // One step more than the other half, so the fade is past its end and alpha can be compared
    // exactly.
    s.Run(UI::FadingWindow::ShowDuration / 2.f + 0.05f);
    EXPECT_EQ(s.group->alpha, 1.f);

    s.window->Hide();
    EXPECT_EQ(hf::Time::Current().timeScale, 1.f) << "the game goes on as it fades";
    EXPECT_FALSE(s.group->interactable) << "its buttons are off at once";
    EXPECT_TRUE(s.window->gameObject().activeSelf());
    s.Run(UI::FadingWindow::HideDuration + 0.05f);
    EXPECT_EQ(s.group->alpha, 0.f);
    EXPECT_FALSE(s.window->gameObject().activeSelf());

    s.window->Show();
    EXPECT_EQ(s.group->alpha, 0.f) << "each showing fades in from nothing";
    s.window->Hide();
    s.window->Hide();
    EXPECT_EQ(hf::Time::Current().timeScale, 1.f) << "a second hide lifts no pause it does not hold";
}

}  // namespace
