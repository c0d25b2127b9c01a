/*
 * Follows saving and loading through a small scene with a SaveManager, a saver that counts its
 * calls and a Player. A save started by the manager reaches the savers of the live scene, which
 * write their keys through SaveData into the fixture's store. Loading starts by itself after the
 * scene does, but only when the store holds the progress key. The remaining tests cover a saver
 * that throws, the keys that survive a new game and the form in which the player's rotation is
 * stored.
 */
#include "engine/core/Runtime.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "game/flow/Player.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/core/Saver.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
struct CountingSaver final : Saver {
    int saves = 0, loads = 0;
    void Save() override {
        ++saves;
        SaveData::SetInt("counted", saves);
    }
    void Load() override { ++loads; }
    void DeleteSave() override { SaveData::Delete("counted"); }
};

// Writes a key before it throws, so a test can see whether a half-finished save leaves anything
// behind.
struct FailingSaver final : Saver {
    void Save() override {
        SaveData::SetInt("partial", 1);
        throw std::runtime_error("disk full");
    }
};

struct Fixture {
    // Declared before the runtime, so it is destroyed after it and outlives the components that
    // save into it.
    hf::MemoryPreferenceStore store;
    hf::Runtime rt;
    int loads = 0, finished = 0, loading = 0;
    hf::Subscription a = SaveManager::onLoad.Subscribe([this] { ++loads; });
    hf::Subscription b = SaveManager::onIsFinishLoading.Subscribe([this] { ++finished; });
    hf::Subscription c = SaveManager::onIsLoading.Subscribe([this] { ++loading; });
    Fixture() {
        SaveData::Use(store);
        // The builder runs on every load of the scene, so each Load brings new components whose
        // counters start at 0.
        rt.scenes().Register("Farm", {[](hf::Scene& s) {
                                 s.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
                                 s.CreateGameObject("Counter")->AddComponent<CountingSaver>();
                                 s.CreateGameObject("Player")->AddComponent<Player>();
                             }});
    }
    void Load() {
        // The frame after the request makes the new scene the active one; its Start calls come in
        // the frame after that.
        rt.scenes().LoadScene("Farm");
        rt.Frame(1.f / 60.f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(1.f / 60.f);
    }
    CountingSaver* Counter() { return rt.scenes().ActiveScene()->FindObjectOfType<CountingSaver>(); }
};
}  // namespace

TEST(SaveManager, FreshInstallNeverLoads) {
    Fixture f;
    f.Load();
    f.Frames(120);
    // None of the three counts can be negative, so a sum of 0 means that no event was raised.
    EXPECT_EQ(f.loads + f.finished + f.loading, 0);
}

TEST(SaveManager, SavedGameLoadsOnceOneFrameAfterStartThenFinishesASecondLater) {
    Fixture f;
    f.store.SetInt("progress", 1);
    f.Load();
    f.Frames(1);  // Start runs here
    EXPECT_EQ(f.loading, 1);
    EXPECT_EQ(f.loads, 0);
    f.Frames(1);
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(f.Counter()->loads, 1);
    // 59 frames are about 0.98 seconds, just short of the finish; two more make 61 frames, about
    // 1.02 seconds.
    f.Frames(59);
    EXPECT_EQ(f.finished, 0);
    f.Frames(2);
    EXPECT_EQ(f.finished, 1);
    f.Frames(120);
    EXPECT_EQ(f.loads, 1);
}

TEST(SaveManager, AfterTwoReloadsOneSaveReachesEachLiveSaverOnce) {
    Fixture f;
    f.Load();
    f.Load();
    f.Load();
    // Savers of the two replaced scenes must no longer listen here, and the live one must be
    // reached once, not once for each load.
    SaveManager::Save();
    EXPECT_EQ(f.Counter()->saves, 1);
    EXPECT_TRUE(SaveData::GetBool("progress"));
}

TEST(SaveManager, AFailingSaveLeavesTheEarlierSaveWhole) {
    Fixture f;
    f.Load();
    SaveManager::Save();
    ASSERT_EQ(f.store.GetInt("counted"), 1);
    f.rt.scenes().ActiveScene()->CreateGameObject("Broken")->AddComponent<FailingSaver>();
    // On this second save the counter would store 2, so a 1 afterwards shows that the whole save
    // was undone and not just the key of the saver that failed.
    EXPECT_THROW(SaveManager::Save(), std::runtime_error);
    EXPECT_EQ(f.store.GetInt("counted"), 1) << "this save's keys were rolled back";
    EXPECT_FALSE(f.store.Has("partial"));
    EXPECT_TRUE(f.store.Has("progress"));
}

TEST(SaveManager, StartingOverDeletesEverySaversKeysButKeepsBestScoreAndAcceptance) {
    Fixture f;
    f.Load();
    f.store.SetInt("bestscore", 12);
    f.store.SetInt("PrivacyPolicyAccept", 1);
    f.store.SetInt("educationFinish", 1);
    SaveManager::Save();
    // Makes sure the player's keys were written, or their absence after the deletion would prove
    // nothing.
    ASSERT_TRUE(f.store.Has("PlayerPosX"));
    SaveManager::DeleteAllForNewGame();
    for (const char* gone : {"progress", "educationFinish", "counted", "PlayerPosX", "PlayerRotY", "PlayerScaleZ"})
        EXPECT_FALSE(f.store.Has(gone)) << gone;
    EXPECT_EQ(f.store.GetInt("bestscore"), 12);
    EXPECT_TRUE(f.store.Has("PrivacyPolicyAccept"));
}

TEST(SaveManager, PlayerFacingIsStoredInZeroTo360AndRestored) {
    Fixture f;
    f.Load();
    auto* player = f.rt.scenes().ActiveScene()->FindObjectOfType<Player>();
    player->transform().SetEulerAngles({0.f, -90.f, 0.f});
    player->transform().SetPosition({3.f, 0.5f, -2.f});
    SaveManager::Save();
    // -90 degrees is stored as -90 + 360 = 270.
    EXPECT_NEAR(f.store.GetFloat("PlayerRotY"), 270.f, 1e-3f);
    EXPECT_FLOAT_EQ(f.store.GetFloat("PlayerScaleX"), 1.f);
    // The reload builds a new Player, so the position and facing checked below can only come from
    // the store; the old pointer belongs to the replaced scene and is looked up again.
    f.Load();
    f.Frames(2);
    player = f.rt.scenes().ActiveScene()->FindObjectOfType<Player>();
    EXPECT_NEAR(player->transform().forward().x, -1.f, 1e-4f) << "faces -X again";
    EXPECT_NEAR(player->transform().position().z, -2.f, 1e-4f);
}
