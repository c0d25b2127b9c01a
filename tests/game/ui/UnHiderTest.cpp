/*
 * Checks a screen whose button comes up after a wait and whose click shows a hint and asks for the
 * next scene. Intro builds the screen switched off in a bare runtime, and a test switches it on to
 * start the wait. Time passes only in the frames Run steps, so the waits come out the same on any
 * machine.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/SceneLoader.h"
#include "game/ui/UnHider.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const std::vector<std::string> kHints{"hintBeds", "hintShop", "hintNight"};

struct Intro {
    hf::Runtime rt;
    SceneLoader loader;
    UnHider* screen = nullptr;
    int loadings = 0;
    explicit Intro(bool transitionExists) {
        rt.scenes().Register("Intro", {[this](hf::Scene& s) {
                                 auto* o = s.CreateGameObject("Intro");
                                 // Off before the component is added, so the wait starts when a
                                 // test switches the screen on, after Construct has handed over
                                 // the loader.
                                 o->SetActive(false);
                                 screen = o->AddComponent<UnHider>();
                                 screen->unHideTime = 1.f;
                                 screen->infoSprites = kHints;
                                 screen->ContinueButton = s.CreateGameObject("Continue", &o->transform())->AddComponent<hf::Button>();
                                 auto* image = s.CreateGameObject("Hint", &o->transform())->AddComponent<hf::Image>();
                                 image->gameObject().SetActive(false);
                                 screen->infoImage = image;
                             }});
        if (transitionExists) rt.scenes().Register(SceneLoader::LoadingScene, {[this](hf::Scene&) { ++loadings; }});
        rt.scenes().LoadScene("Intro");
        // A frame of zero length lets the scene come up without using any of the wait; screen is
        // null until the builder has run.
        rt.Frame(0.f);
        screen->Construct(&loader);
    }
    void Run(float seconds) {
        // The 1e-4 keeps rounding in the summed steps from adding a frame: 0.6 s gives six frames,
        // not seven.
        for (float t = 0.f; t < seconds - 1e-4f; t += 0.1f) rt.Frame(0.1f);
    }
    bool ButtonUp() const { return screen->ContinueButton->gameObject().activeSelf(); }
};

TEST(UnHider, TheContinueButtonComesUpAfterItsTimeEachTimeTheScreenShows) {
    Intro intro(true);
    intro.screen->gameObject().SetActive(true);
    EXPECT_FALSE(intro.ButtonUp());
    intro.Run(0.6f);
    intro.screen->gameObject().SetActive(false);
    intro.screen->gameObject().SetActive(true);
    // Shown for 1.2 s in total by now, but only 0.6 s since the last showing, against a wait of 1
    // s.
    intro.Run(0.6f);
    EXPECT_FALSE(intro.ButtonUp()) << "shown again, it waits its full time anew";
    intro.Run(0.5f);
    EXPECT_TRUE(intro.ButtonUp());
}

// Continue shows a hint while the farm loads; a screen that is still up 3 s later asks again.
TEST(UnHider, ContinueShowsAHintAndAsksForTheFarmAgainWhileTheScreenStaysUp) {
    const struct {
        bool transitionExists;
        int loadings;
        int refusals;  // asks the scene manager turned down
    } cases[] = {{true, 1, 0}, {false, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transitionExists);
        // Declared before Intro, so it is there for the whole life of the runtime it listens to.
        hf::CaptureLogSink log;
        Intro intro(c.transitionExists);
        intro.screen->gameObject().SetActive(true);
        intro.Run(1.1f);
        intro.screen->ContinueButton->Click();
        EXPECT_FALSE(intro.ButtonUp());
        const hf::Image& hint = *intro.screen->infoImage;
        EXPECT_TRUE(hint.gameObject().activeSelf());
        EXPECT_NE(std::find(kHints.begin(), kHints.end(), hint.sprite), kHints.end()) << hint.sprite;
        EXPECT_EQ(intro.loader.GetSceneToLoad(), "FarmScene");
        // Without a transition scene the click is refused and the screen stays, so the repeat is
        // refused too: two refusals, no loading.
        intro.Run(UnHider::AskAgainSeconds + 0.2f);
        EXPECT_EQ(intro.loadings, c.loadings) << "the intro gone with the first ask, nothing asks again";
        EXPECT_EQ(log.Count("couldn't be loaded"), c.refusals);
    }
}

}  // namespace
