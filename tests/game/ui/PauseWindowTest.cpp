/*
 * Drives the pause window with keys and clicks and checks what each of its buttons does to the
 * clock, the save, the ads and the settings. A test opens the window with Esc, runs a frame,
 * clicks by widget id, and then reads the widgets, the store, the time scale or the lines the run
 * printed. The time scale is shared state: opening the window sets it to 0, and closing it must
 * bring back the value from before. The creator options live in CreativeManager, while the
 * sensitivity goes to the store, so only the latter survives a relaunch.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/OperatingSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/CreativeManager.h"
#include "game/core/PauseManager.h"
#include "game/economy/MoneyManager.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerHealth.h"
#include "game/ui/UIManager.h"
#include "game/player/PlayerInput.h"
#include "game/ui/PauseWindow.h"
#include "game/ui/UiWindowsManager.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

namespace {

using gametest::Farm;

// A saved game together with a best score, so a new game can be seen to delete the one and keep
// the other.
void Saved(hf::MemoryPreferenceStore& store) {
    store.SetInt("progress", 1);
    store.SetInt("educationFinish", 1);
    store.SetInt("money", 4321);
    store.SetInt("bestscore", 7);
}

// Asks the windows' manager and not the widgets; a scene without that manager counts as not
// paused.
bool PauseShown(Farm& farm) {
    auto* windows = farm.Find<UiWindowsManager>();
    return windows && windows->IsActive<PauseWindow>();
}

TEST(PauseWindow, EscAndTheButtonsPauseAndResumeToTheScaleBeforeThePause) {
    Farm farm;
    // Half speed and a locked cursor differ from what a plain reset would give, so a resume that
    // set the scale to 1 would fail here.
    hf::Time::Current().timeScale = 0.5f;
    hf::Input::SetCursorLocked(true);
    farm.Run("key tap Escape\nframes 1");
    EXPECT_TRUE(PauseShown(farm));
    EXPECT_EQ(hf::Time::Current().timeScale, 0.f);
    EXPECT_FALSE(hf::Input::cursorLocked()) << "the menu needs the pointer";
    farm.Run("key tap Escape\nframes 1");
    EXPECT_FALSE(PauseShown(farm));
    EXPECT_EQ(hf::Time::Current().timeScale, 0.5f);
    EXPECT_TRUE(hf::Input::cursorLocked()) << "looking around resumes as it was";

    // The same round again with the two buttons, starting from the 0.5 that Esc restored.
    farm.Run("click UIManager.pauseButton\nframes 1");
    EXPECT_TRUE(PauseShown(farm));
    EXPECT_EQ(hf::Time::Current().timeScale, 0.f);
    farm.Run("click PauseWindow._resumeButton\nframes 1");
    EXPECT_FALSE(PauseShown(farm));
    EXPECT_EQ(hf::Time::Current().timeScale, 0.5f);
    // Undoes the half speed set at the top before the test ends.
    hf::Time::Current().timeScale = 1.f;
}

TEST(PauseWindow, EscDoesNotStackAPauseOnAGameHeldByAnotherPanel) {
    Farm farm;
    // The manager comes from the runtime's own services, so this pause is the one the farm itself
    // looks at.
    auto* pause = farm.game->app().runtime().services().Resolve<PauseManager>();
    ASSERT_NE(pause, nullptr);
    pause->Pause(true);  // as the shop or a menu holds the game
    farm.Run("key tap Escape\nframes 1");
    EXPECT_FALSE(PauseShown(farm)) << "its resume would start the game under the other panel";
    EXPECT_EQ(hf::Time::Current().timeScale, 0.f);
    // Lets go of the hold taken above; until then Esc must neither open the window nor start the
    // clock.
    pause->Pause(false);
    farm.Run("key tap Escape\nframes 1");
    EXPECT_TRUE(PauseShown(farm)) << "once the panel let go, Esc pauses";
    farm.Run("key tap Escape\nframes 1");
    EXPECT_EQ(hf::Time::Current().timeScale, 1.f);
}

TEST(PauseWindow, NewGameDeletesTheSaveAndTheTutorialFlagAndLoadsAFreshFarm) {
    Farm farm(Saved);
    // The save must have been loaded first, or finding the starting money at the end would prove
    // nothing.
    ASSERT_EQ(MoneyManager::Instance()->moneycount, 4321);
    farm.Run("key tap Escape\nframes 1\nclick PauseWindow._newGameButton\nrun 1");
    EXPECT_TRUE(farm.Loaded("LoadingScene"));
    EXPECT_TRUE(farm.Loaded("FarmScene"));
    EXPECT_TRUE(farm.Reported("restartGame"));
    EXPECT_TRUE(farm.AdShown("interstitial"));
    // All three keys go, the tutorial's flag among them, so the new farm begins as on a first
    // start.
    for (const char* key : {"progress", "educationFinish", "money"}) EXPECT_FALSE(farm.store.Has(key)) << key;
    EXPECT_TRUE(farm.store.Has("bestscore")) << "the best score outlives a new game";
    EXPECT_EQ(MoneyManager::Instance()->moneycount, MoneyManager::StartMoney);
    // The click was made with the clock at 0; that pause must not follow into the new farm.
    EXPECT_EQ(hf::Time::Current().timeScale, 1.f);
    EXPECT_FALSE(PauseShown(farm));
}

TEST(PauseWindow, LoadLastSaveKeepsTheSaveAndGoesBackToIt) {
    Farm farm(Saved);
    // This makes 4421, so 4321 at the end shows that the store's sum replaced the one in play.
    MoneyManager::Instance()->AddMoney(100);  // earned since the morning, not saved
    farm.Run("key tap Escape\nframes 1");
    // The counterpart of the test without a save, where the same button is shown but cannot be
    // pressed.
    EXPECT_TRUE(farm.Widget("PauseWindow._loadLastSaveButton")["interactable"].get<bool>());
    farm.Run("click PauseWindow._loadLastSaveButton\nrun 1");
    EXPECT_TRUE(farm.Loaded("FarmScene"));
    EXPECT_TRUE(farm.Reported("continueGame"));
    EXPECT_TRUE(farm.AdShown("interstitial"));
    for (const char* key : {"progress", "educationFinish", "money"}) EXPECT_TRUE(farm.store.Has(key)) << key;
    EXPECT_EQ(MoneyManager::Instance()->moneycount, 4321);
    EXPECT_EQ(hf::Time::Current().timeScale, 1.f);
}

TEST(PauseWindow, WithoutASaveThereIsNothingToLoad) {
    Farm farm;
    farm.Run("key tap Escape\nframes 1");
    // One reading of the widget serves both checks: the button stays in its place and is only
    // switched off.
    const auto load = farm.Widget("PauseWindow._loadLastSaveButton");
    EXPECT_TRUE(load["visible"].get<bool>());
    EXPECT_FALSE(load["interactable"].get<bool>());
}

TEST(PauseWindow, CreatorOptionsSwitchThePresentationSettings) {
    Farm farm;
    farm.Run("key tap Escape\nframes 1");
    auto& creative = *Managers::CreativeManager::Instance();
    EXPECT_FALSE(farm.Visible("PauseWindow._switchAds")) << "the creator panel starts folded away";
    farm.Run("click PauseWindow._switchCreativeButtons");
    ASSERT_TRUE(farm.Visible("PauseWindow._switchAds"));

    // Each row pairs a toggle with its label and a function that reads the setting afresh at every
    // check, since a value copied here would not follow the clicks.
    const struct {
        const char* toggle;
        const char* stateText;
        std::function<bool()> settingOn;
    } switches[] = {
        {"PauseWindow._switchAds", "PauseWindow._adStateText", [&] { return creative.AdEnabled; }},
        {"PauseWindow._switchBloodSpatter", "PauseWindow._bloodSpatterStateText", [&] { return creative.BloodSpatterIsOn; }},
    };
    for (const auto& s : switches) {
        // The toggles work in reverse: unticked means On, the first click ticks it and gives Off,
        // the second brings On back.
        EXPECT_EQ(farm.TextOf(s.stateText), "On") << s.toggle;
        farm.Run(std::string("click ") + s.toggle);
        EXPECT_FALSE(s.settingOn()) << s.toggle << " ticked switches it off";
        EXPECT_EQ(farm.TextOf(s.stateText), "Off") << s.toggle;
        farm.Run(std::string("click ") + s.toggle);
        EXPECT_TRUE(s.settingOn()) << s.toggle;
        EXPECT_EQ(farm.TextOf(s.stateText), "On") << s.toggle;
    }

    auto* window = farm.Find<UiWindowsManager>()->Get<PauseWindow>();
    // The text's usual colour, kept to compare with after the second click.
    const hf::Color normal = window->_color;
    farm.Run("click PauseWindow._switchBloodColor");
    // Switched, the blood has full green and no red, and the button's own text takes the same
    // colour.
    EXPECT_EQ(creative.ColorBlood().g, 1.f);
    EXPECT_EQ(creative.ColorBlood().r, 0.f);
    EXPECT_EQ(window->_colorBloodText->color.g, 1.f);
    EXPECT_EQ(window->_colorBloodText->color.r, 0.f);
    farm.Run("click PauseWindow._switchBloodColor");
    // The second click goes back to the manager's own red and the text to the colour kept above.
    EXPECT_EQ(creative.ColorBlood().r, creative._redBloodColor.r);
    EXPECT_EQ(window->_colorBloodText->color.r, normal.r);
    EXPECT_EQ(window->_colorBloodText->color.g, normal.g);

    // Measured as a difference, so the farm's starting money does not matter.
    const int before = MoneyManager::Instance()->moneycount;
    farm.Run("click PauseWindow._getMoneyButton");
    EXPECT_EQ(MoneyManager::Instance()->moneycount, before + Managers::CreativeManager::MoneyValue);

    // The same button folds the panel away again, and its toggles go with it.
    farm.Run("click PauseWindow._switchCreativeButtons");
    EXPECT_FALSE(farm.Visible("PauseWindow._switchAds"));
}

TEST(PauseWindow, AdsSwitchedOffStayOffForTheRestartAndComeBackWithTheNewFarm) {
    Farm farm;
    // The creator panel has to be unfolded before its ads toggle can be clicked.
    farm.Run("key tap Escape\nframes 1\nclick PauseWindow._switchCreativeButtons\nclick PauseWindow._switchAds");
    farm.Run("click PauseWindow._newGameButton\nrun 1");
    EXPECT_TRUE(farm.Loaded("FarmScene"));
    // The setting still holds while the old farm is left, so the restart shows no ad; the checks
    // that follow find it on again in the new one.
    EXPECT_FALSE(farm.AdShown("interstitial"));
    EXPECT_TRUE(Managers::CreativeManager::Instance()->AdEnabled) << "settings are not saved";
    farm.Run("key tap Escape\nframes 1\nclick PauseWindow._switchCreativeButtons");
    EXPECT_EQ(farm.TextOf("PauseWindow._adStateText"), "On") << "a new farm's window starts from the defaults";
}

// The ads switch holds for every ad the farm would show: after a start over or a continue from the
// game-over window, after loading the last save, and in the morning's coffee break.
TEST(PauseWindow, AdsSwitchedOffStopEveryAdOfTheFarm) {
    // What happens between switching the ads off and running the case's script: a death, nothing,
    // or a coffee break.
    enum class Then { Die, Play, CoffeeBreak };
    // The last column is the kind of ad that moment would otherwise show: rewarded for the
    // continue after a death, interstitial for the others.
    const struct {
        const char* what;
        Then first;
        const char* script;
        const char* kind;
    } cases[] = {
        {"start over after the death", Then::Die, "click UIManager.restartButton\nrun 1", "interstitial"},
        {"continue after the death", Then::Die, "click UIManager.restartFromLastSave\nrun 1", "rewarded"},
        {"load the last save", Then::Play, "key tap Escape\nframes 1\nclick PauseWindow._loadLastSaveButton\nrun 1", "interstitial"},
        {"a coffee break", Then::CoffeeBreak, "run 2", "interstitial"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new farm, since a reload puts the ads setting back on. It starts from a
        // save because continuing and loading need one.
        Farm farm(Saved);
        farm.Run("key tap Escape\nframes 1\nclick PauseWindow._switchCreativeButtons\nclick PauseWindow._switchAds");
        EXPECT_EQ(farm.TextOf("PauseWindow._adStateText"), "Off");
        // The window is closed again first, so the death or the break comes in a running game and
        // not in a paused one.
        farm.Run("click PauseWindow._resumeButton\nframes 1");
        if (c.first == Then::Die) {
            PlayerHealth::onSetDamage.Raise(1000);
            // Past the game-over delay, so the window whose button the script clicks is up.
            farm.Run("run " + std::to_string(GameManager::GameOverDelay + 0.1f));
        } else if (c.first == Then::CoffeeBreak) {
            farm.Find<UIManager>()->ShowCoffeeBreakWindow();
            farm.Run("frames 1");
            EXPECT_FALSE(farm.Visible("CoffeeBreakWindow._textTimer")) << "no countdown to an ad that will not come";
        }
        farm.Run(c.script);
        // The coffee break stays in the same scene, so only the other three have a load to look
        // for. That check also shows the click did its work, and that the ad is not missing merely
        // because nothing happened.
        if (c.first != Then::CoffeeBreak) {
            EXPECT_TRUE(farm.Loaded("FarmScene"));
        }
        EXPECT_FALSE(farm.AdShown(c.kind));
    }
}

TEST(PauseWindow, QuitAsksTheSystemToEndTheGame) {
    Farm farm;
    // The request is kept outside the farm, so it is cleared before the click, to be sure the
    // click made it, and again afterwards, so that it does not reach the next test.
    hf::OperatingSystem::ClearQuitRequest();
    farm.Run("key tap Escape\nframes 1\nclick PauseWindow._quitGameButton");
    EXPECT_TRUE(hf::OperatingSystem::QuitRequested());
    hf::OperatingSystem::ClearQuitRequest();
}

}  // namespace

TEST(PauseWindow, TheSensitivitySliderShowsTheStoredValueAndSetsAndKeepsANewOne) {
    // Stored before the farm starts, so the slider has to take its first value from the store.
    Farm farm([](hf::MemoryPreferenceStore& store) { store.SetFloat("Sens", 4.f); });
    farm.Run("key tap Escape\nframes 1");
    // The lookup gives a general widget; the cast yields null both for a missing id and for a
    // widget that is not a slider, and the assertion stops the test there.
    auto* slider = dynamic_cast<hf::Slider*>(hf::UiSystem::FindById(farm.game->app().runtime().scenes(), "PauseWindow._sensSlider"));
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(farm.Visible("PauseWindow._sensSlider"));
    EXPECT_EQ(slider->value(), 4.f);
    EXPECT_EQ(farm.TextOf("PauseWindow._sensValueText"), "4");
    // No frame runs between setting the value and reading the text, so the label must follow
    // within the call. A whole value is written without decimals, 4 as "4", and a half as "9.5".
    slider->SetValue(9.5f);
    EXPECT_EQ(farm.TextOf("PauseWindow._sensValueText"), "9.5");
    slider->SetValue(9.f);
    // The store and the player's input are both read with the window still open: the new value is
    // written and used as it is set, not when the window closes.
    EXPECT_EQ(farm.store.GetFloat("Sens"), 9.f);
    EXPECT_EQ(farm.Find<PlayerInput>()->m_Sensitivity, glm::vec2(9.f)) << "the view turns faster at once";
    // Closes the window, starts the game again, gives it ten frames to come up, and opens the
    // window anew.
    farm.Run("key tap Escape\nframes 1\nrelaunch\nframes 10\nkey tap Escape\nframes 1");
    // The relaunch builds new widgets, so the slider is looked up again and the earlier pointer is
    // not used any more.
    slider = dynamic_cast<hf::Slider*>(hf::UiSystem::FindById(farm.game->app().runtime().scenes(), "PauseWindow._sensSlider"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 9.f) << "kept on the device";
    EXPECT_EQ(farm.Find<PlayerInput>()->m_Sensitivity, glm::vec2(9.f));
}
