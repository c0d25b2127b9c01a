/*
 * Checks that a pause gives back the time scale it found, here 2, however often it is asked for,
 * and that destroying the manager sets the scale to 1.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/PauseManager.h"

#include <gtest/gtest.h>

TEST(PauseManager, PausingTwiceKeepsTheFirstScaleAndDestructionResets) {
    hf::Runtime run;
    hf::Time::Current().timeScale = 2.f;
    {
        PauseManager pause;
        pause.Pause(true);
        EXPECT_TRUE(pause.IsPause());
        pause.Pause(true);
        pause.Pause(false);
        EXPECT_FLOAT_EQ(hf::Time::Current().timeScale, 2.f) << "not the 0 of the first pause";
        // A pause that begins at 0 does not remember that 0, so 2 comes back.
        hf::Time::Current().timeScale = 0.f;
        pause.Pause(true);
        pause.Pause(false);
        EXPECT_FLOAT_EQ(hf::Time::Current().timeScale, 2.f);
        hf::Time::Current().timeScale = 0.5f;
    }
    EXPECT_FLOAT_EQ(hf::Time::Current().timeScale, 1.f);
}
