/*
 * Shows and hides a panel carrying TimeStarter in a bare runtime and watches the global time
 * scale. Showing it must set the scale to 0, and StartTime must bring it back to 1 and raise
 * onReadyToSpeedTime once. The sequence is run for a panel active from the start and for one
 * activated later.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/clock/TimeStarter.h"
#include "game/core/PauseManager.h"

#include <gtest/gtest.h>

#include <memory>

TEST(TimeStarter, EveryShowingOfThePanelPausesUntilTheDayIsStarted) {
    // Shown with the scene, and shown for the first time a few frames in.
    for (bool shownAtCreation : {true, false}) {
        hf::Runtime rt;
        // Bound before the scene loads, so the service is there when the panel is created.
        rt.services().BindSingle(std::make_shared<PauseManager>());
        hf::GameObject* panel = nullptr;
        rt.scenes().Register("Farm", {[&](hf::Scene& s) {
                                 panel = s.CreateGameObject("TimeStarter");
                                 panel->AddComponent<TimeStarter>();
                                 panel->SetActive(shownAtCreation);
                             }});
        rt.scenes().LoadScene("Farm");
        rt.Frame(1.f / 60.f);
        rt.Frame(1.f / 60.f);
        if (!shownAtCreation) {
            // A panel that exists but has not been shown must leave time running.
            EXPECT_EQ(hf::Time::Current().timeScale, 1.f);
            panel->SetActive(true);
        }
        EXPECT_EQ(hf::Time::Current().timeScale, 0.f) << "first showing, shown at creation: " << shownAtCreation;
        int ready = 0;
        hf::Subscription s = TimeStarter::onReadyToSpeedTime.Subscribe([&] { ++ready; });
        panel->GetComponent<TimeStarter>()->StartTime();
        panel->SetActive(false);
        EXPECT_EQ(hf::Time::Current().timeScale, 1.f);
        EXPECT_EQ(ready, 1);
        // Showing it again has to pause again, so the pause cannot hang on something that happens
        // only once in the component's life.
        panel->SetActive(true);
        EXPECT_EQ(hf::Time::Current().timeScale, 0.f) << "a later showing";
    }
}
