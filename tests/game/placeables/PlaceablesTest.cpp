/*
 * Drives the farm scene through scripted input and checks the objects a player carries, sets down
 * and uses. The carrying tests put objects into slots, run commands for clicks, keys and looks,
 * let frames pass and read the result from the game's state as JSON. Others fill the preference
 * store first, to check what a saved game loads, or work directly on the flamethrower, radio, fire
 * barrels and saw. The state is fetched anew on each call, so it has to be read after the frames
 * that apply a change.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/IDamageable.h"
#include "game/placeables/ChainSawAttacker.h"
#include "game/player/InteractionrayCaster.h"
#include "engine/ui/Text.h"
#include "game/clock/DayNightManager.h"
#include "game/placeables/FireBarrell.h"
#include "game/placeables/FireBarrellManager.h"
#include "game/placeables/FlameThrower.h"
#include "game/placeables/InteractibleObjects.h"
#include "game/placeables/ObjectManager.h"
#include "game/placeables/ObjectOnSceneManager.h"
#include "game/placeables/Radio.h"
#include "game/weapons/WeaponManager.h"
#include "game/zombies/FirstWaveZombie.h"
#include "game/zombies/ZombieManager.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The farm with shortcuts for the object slots. The inherited constructors take a function that
// fills the preference store and, where given, a start script. Tests with a table build one farm
// per row, so slots and placed objects do not carry over from row to row.
struct Objects : gametest::Farm {
    using gametest::Farm::Farm;

    static void NewPlayer(hf::MemoryPreferenceStore& s) { TutorialDone(s); }
    ObjectManager& Manager() { return *ObjectManager::Instance(); }
    nlohmann::json Slots() { return game->State()["ObjectManager"]; }
    nlohmann::json Placed() { return game->State()["ObjectOnSceneManager"]["placed"]; }
    void Give(TypeInteractible kind, int count) {
        Manager().SpawnGood(Manager().TemplateOf(kind), count);
        Run("frames 1");
    }
    // The view tipped onto the ground ahead, or up into the sky.
    void LookDown() { Run("look 0 900\nrun 0.4"); }
    void LookUp() { Run("look 0 -600\nrun 0.4"); }
    // Ask again after each step: placing an object puts the next one in hand or leaves none, so a
    // pointer kept from before no longer names what is held.
    InteractibleObjects* Held() { return Manager().currentobject.Get(); }
};

// Adds up the damage instead of keeping the last amount, so an unwanted second hit would show as
// 100 rather than 50 in the saw's test.
struct Target final : hf::Component, IDamageable {
    int taken = 0;
    void TakeDamage(int damage) override { taken += damage; }
};

bool HasLog(const std::vector<nlohmann::json>& lines, const std::string& text) {
    for (auto& l : lines)
        if (l["type"] == "log" && l["text"] == text) return true;
    return false;
}

}  // namespace

TEST(Objects, ASecondTapPutsTheObjectAwayAndLeavesTheCount) {
    Objects g(Objects::NewPlayer);
    g.Give(TypeInteractible::woodBarrel, 2);
    g.LookDown();
    auto* lookAt = g.Find<InteractionrayCaster>();
    g.Run("click ObjectButton.0\nframes 2");
    EXPECT_EQ(g.Slots()["currentobject"], "woodBarrel");
    EXPECT_TRUE(g.Visible("ObjectManager.dropButton"));
    EXPECT_FALSE(lookAt->isActiveCaster) << "the look-at ray rests while an object is held";
    g.Run("click ObjectButton.0\nframes 2");
    EXPECT_TRUE(lookAt->isActiveCaster);
    EXPECT_TRUE(g.Slots()["currentobject"].is_null());
    EXPECT_EQ(g.Slots()["slots"][0]["count"], 2);
    EXPECT_FALSE(g.Visible("ObjectManager.dropButton"));
    EXPECT_FALSE(g.Visible("ObjectManager.leftButton"));
}

TEST(Objects, PlacingPutsTheNextObjectInHandWhileTheCountLastsAndTheLastEmptiesTheSlot) {
    const struct {
        int count;
        const char* kindAfter;
        bool heldAfter;
    } cases[] = {{2, "woodBarrel", true}, {1, "none", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Objects g(Objects::NewPlayer);
        g.Give(TypeInteractible::woodBarrel, c.count);
        g.LookDown();
        g.Run("click ObjectButton.0\nframes 2");
        ASSERT_TRUE(g.Slots()["canRotate"].get<bool>()) << "the ray finds the ground";
        // Taken before the drop, since afterwards Held() gives the next barrel or none. Only x and
        // z are compared with it below; the height is left open.
        const glm::vec3 at = g.Held()->transform().position();
        g.Run("click ObjectManager.dropButton\nframes 2");
        const auto state = g.Slots();
        // With 2 barrels the slot keeps its kind at count 1 and the hand is filled again; with 1
        // the count falls to 0, the kind becomes none and the drop button goes.
        EXPECT_EQ(state["slots"][0]["kind"], c.kindAfter);
        EXPECT_EQ(state["slots"][0]["count"], c.count - 1);
        EXPECT_EQ(!state["currentobject"].is_null(), c.heldAfter);
        EXPECT_EQ(g.Visible("ObjectManager.dropButton"), c.heldAfter);
        const auto placed = g.Placed();
        ASSERT_EQ(placed.size(), 4u) << "the level's three and the one set down";
        EXPECT_EQ(placed[3]["kind"], "woodBarrel");
        EXPECT_NEAR(placed[3]["position"][0].get<double>(), at.x, 1e-3);
        EXPECT_NEAR(placed[3]["position"][2].get<double>(), at.z, 1e-3);
    }
}

TEST(Objects, WithTheRayMissingTheObjectHoversSmallWithNoButtonsAndTheKeyCannotDropIt) {
    Objects g(Objects::NewPlayer);
    g.Give(TypeInteractible::woodbox, 1);
    g.LookUp();
    g.Run("click ObjectButton.0\nframes 2");
    ASSERT_NE(g.Held(), nullptr);
    EXPECT_FALSE(g.Slots()["canRotate"].get<bool>());
    EXPECT_EQ(g.Held()->transform().localScale, glm::vec3(ObjectManager::PreviewScale));
    for (const char* id : {"ObjectManager.dropButton", "ObjectManager.leftButton", "ObjectManager.rightButton"})
        EXPECT_FALSE(g.Visible(id)) << id;
    g.Run("key tap F\nframes 2");
    EXPECT_EQ(g.Slots()["slots"][0]["count"], 1) << "nothing to stand on, nothing dropped";
    g.LookDown();
    EXPECT_TRUE(g.Visible("ObjectManager.rightButton"));
    EXPECT_EQ(g.Held()->transform().localScale, glm::vec3(1.f));
    const float yaw = g.Held()->transform().eulerAngles().y;
    g.Run("click ObjectManager.rightButton\nframes 1");
    // The turn may cross 0, so the difference is brought into one circle: from 330 to 15 it is
    // -315, and adding 360 gives 45. Without that a correct step could read as -315.
    EXPECT_NEAR(std::fmod(g.Held()->transform().eulerAngles().y - yaw + 360.f, 360.f), 45.f, 1.f);
    g.Run("key tap F\nframes 2");
    EXPECT_EQ(g.Slots()["slots"][0]["kind"], "none") << "the key drops what stands on the ground";
}

TEST(Objects, ASawInHandHidesTheWeaponAndAWeaponChangePutsItAwayWithItsCount) {
    Objects g(Objects::NewPlayer, "run 1");
    g.Give(TypeInteractible::chainsaw, 1);
    g.Run("click ObjectButton.0\nframes 2");
    EXPECT_EQ(g.Slots()["currentobject"], "chainsaw");
    EXPECT_EQ(g.State()["WeaponManager"]["currentWeapon"], "nothing") << "the gun leaves the hands";
    EXPECT_TRUE(g.Visible("ObjectManager.useButton"));
    // The weapon is changed on its manager, without touching the object button, so it is the
    // change that puts the saw away. The count stays 1 because putting away is not placing.
    WeaponManager::Instance()->ChangeWeapon(WeaponName::ShotGun);
    g.Run("frames 2");
    EXPECT_TRUE(g.Slots()["currentobject"].is_null());
    EXPECT_EQ(g.Slots()["slots"][0]["count"], 1);
    EXPECT_EQ(g.State()["WeaponManager"]["currentWeapon"], "ShotGun");
}

TEST(Objects, TakingFillsTheKindsSlotOrAFreeOneAndWithNoRoomLeavesTheObjectStanding) {
    Objects g(Objects::NewPlayer);
    std::vector<InteractibleObjects*> level;
    g.Scene().FindObjectsOfType(level, false);
    // Counting three also makes sure that the manager's templates are not in the list. The indexes
    // below rely on the order found: hay first, then the box.
    ASSERT_EQ(level.size(), 3u);
    g.Give(TypeInteractible::hay, 1);
    g.Manager().TakeInteractible(level[0]);  // the hay
    g.Run("frames 1");
    EXPECT_EQ(g.Slots()["slots"][0]["count"], 2);
    // Five further kinds join the hay, six in all, so no slot is left for the box.
    for (TypeInteractible k : {TypeInteractible::tyre, TypeInteractible::chair, TypeInteractible::fence, TypeInteractible::radio,
                               TypeInteractible::woodfence})
        g.Give(k, 1);
    g.Manager().TakeInteractible(level[1]);  // the box: every slot is taken
    g.Run("frames 1");
    EXPECT_TRUE(g.Visible("NoSlotsMessage") || g.Find<ObjectManager>()->noSlotsMessage->activeSelf());
    EXPECT_EQ(g.Placed().size(), 2u) << "the box stays where it is";
    EXPECT_FALSE(g.Manager().IsHasSlotWhenTryBut(g.Manager().TemplateOf(TypeInteractible::woodbox)));
    EXPECT_TRUE(g.Manager().IsHasSlotWhenTryBut(g.Manager().TemplateOf(TypeInteractible::tyre)));
}

TEST(Objects, SavedSlotsLoadAndAMalformedOneIsSkippedWithItsLine) {
    // A slot is saved as kind, underscore, count. The text must split into exactly two parts, so
    // the extra underscore in wood_Barrel_3 is a wrong format, while an empty, non-numeric or
    // negative count gets the parsing line. An unknown kind gives an empty slot without a line.
    const struct {
        const char* value;
        const char* kind;
        int count;
        const char* log;
    } cases[] = {
        {"woodBarrel_3", "woodBarrel", 3, nullptr},
        {"none_0", "none", 0, nullptr},
        {"woodBarrel", "none", 0, "Invalid format for slot 0"},
        {"wood_Barrel_3", "none", 0, "Invalid format for slot 0"},
        {"woodBarrel_x", "none", 0, "Error parsing count for slot 0"},
        {"woodBarrel_", "none", 0, "Error parsing count for slot 0"},
        {"woodbarrel_3", "none", 0, nullptr},  // the name must match exactly
        {"woodBarrel_-2", "none", 0, "Error parsing count for slot 0"},  // never a slot that cannot empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Objects g([&](hf::MemoryPreferenceStore& s) {
            Objects::SavedGame(s);
            s.SetString("slot0", c.value);
            s.SetString("slot1", "hay_2");
            s.SetFloat("throwerFuel", 42.5f);
        });
        const auto state = g.Slots();
        EXPECT_EQ(state["slots"][0]["kind"], c.kind);
        if (std::string(c.kind) != "none") {
            EXPECT_EQ(state["slots"][0]["count"], c.count);
        }
        EXPECT_EQ(state["slots"][1]["kind"], "hay") << "the other slots still load";
        EXPECT_EQ(state["fuelCountForFlameThrower"], 42.5);
        if (c.log) {
            EXPECT_TRUE(HasLog(g.lines, c.log));
        }
        // Checked both ways: a malformed value must leave one of the two lines, and a good or
        // merely unknown one must leave neither.
        EXPECT_EQ(HasLog(g.lines, "Invalid format for slot 0") || HasLog(g.lines, "Error parsing count for slot 0"), c.log != nullptr);
    }
}

TEST(Objects, TheStoredListReplacesTheLevelsObjectsOnlyWhenItCanBeRead) {
    // WOODBARREL loads as woodBarrel, so kinds in this list are matched without regard to case,
    // unlike those in the saved slots. The rocket is dropped while the record before it stays.
    const std::string one =
        "<?xml version=\"1.0\" encoding=\"utf-16\"?><ArrayOfInteractibleObjectsData><InteractibleObjectsData>"
        "<typeInteractible>WOODBARREL</typeInteractible><posX>1</posX><posY>0</posY><posZ>2.5</posZ><rotX>0</rotX><rotY>0</rotY>"
        "<rotZ>0</rotZ><rotW>1</rotW></InteractibleObjectsData><InteractibleObjectsData><typeInteractible>rocket</typeInteractible>"
        "<posX>0</posX><posY>0</posY><posZ>0</posZ><rotX>0</rotX><rotY>0</rotY><rotZ>0</rotZ><rotW>1</rotW>"
        "</InteractibleObjectsData></ArrayOfInteractibleObjectsData>";
    // An empty list and an empty text differ: the list is a valid answer and clears the level,
    // whereas the empty text counts as nothing saved and leaves the level's three objects. A
    // damaged document also leaves them, but with a log line.
    const struct {
        const char* name;
        const char* stored;  // null: no key
        std::vector<std::string> kinds;
        bool logged;
    } cases[] = {
        {"no key", nullptr, {"hay", "woodbox", "chairRocking"}, false},
        {"an empty text", "", {"hay", "woodbox", "chairRocking"}, false},
        {"an empty list", "<?xml version=\"1.0\" encoding=\"utf-16\"?><ArrayOfInteractibleObjectsData />", {}, false},
        {"a barrel and an unknown kind", one.c_str(), {"woodBarrel"}, false},
        {"a damaged document", "<?xml version=\"1.0\"?><ArrayOfInteractibleObjectsData><InteractibleObjectsData><posX>1",
         {"hay", "woodbox", "chairRocking"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Objects g([&](hf::MemoryPreferenceStore& s) {
            Objects::SavedGame(s);
            if (c.stored) s.SetString(ObjectOnSceneManager::Key, c.stored);
            s.SetString("slot0", "tyre_1");
        });
        std::vector<std::string> kinds;
        for (auto& p : g.Placed()) kinds.push_back(p["kind"]);
        EXPECT_EQ(kinds, c.kinds);
        bool logged = false;
        for (auto& l : g.lines)
            if (l["type"] == "log" && l["text"].get<std::string>().rfind("interactibleObjectsDataList cannot be read", 0) == 0) logged = true;
        EXPECT_EQ(logged, c.logged);
        EXPECT_EQ(g.Slots()["slots"][0]["kind"], "tyre") << "the rest of the load goes on";
    }
}

TEST(Objects, TheFlamethrowerNeedsFuelAndItsLastStepStopsAtNothing) {
    // Fuel of 0.005 lasts for no more than one step, so that step has to end at exactly 0 instead
    // of below it. With no fuel at all nothing burns, and the fuel text is left unchecked.
    const struct {
        float fuel;
        bool burnsAtFirst;
        const char* shown;
    } cases[] = {{0.f, false, ""}, {0.005f, true, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fuel);
        Objects g(
            [&](hf::MemoryPreferenceStore& s) {
                Objects::SavedGame(s);
                s.SetString("slot0", "flamethrower_1");
                s.SetFloat("throwerFuel", c.fuel);
            },
            "run 1");
        g.Run("click ObjectButton.0\nframes 1");
        auto* flame = dynamic_cast<FlameThrower*>(g.Held());
        ASSERT_NE(flame, nullptr);
        // No frame runs between this call and the checks, so the first step of burning happens
        // inside Activate, and with it the stop when the fuel is gone.
        flame->Activate();
        EXPECT_EQ(flame->isActive, false) << "it runs one step at most";
        EXPECT_EQ(flame->fuelCount, 0.f);
        EXPECT_EQ(g.Manager().GetFuelCountForThrower(), 0.f) << "the reserve never goes below empty";
        if (c.burnsAtFirst) {
            EXPECT_EQ(flame->fuelText->text, c.shown);
        }
    }
}

TEST(Objects, TheFlameGoesFromTheNozzleOrWhileAimingFromTheScreenCentre) {
    Objects g(
        [](hf::MemoryPreferenceStore& s) {
            Objects::SavedGame(s);
            s.SetString("slot0", "flamethrower_1");
        },
        "run 1");
    g.Run("click ObjectButton.0\nframes 1");
    auto* flame = dynamic_cast<FlameThrower*>(g.Held());
    ASSERT_NE(flame, nullptr);
    glm::vec3 origin, direction;
    ASSERT_TRUE(flame->FlameRay(origin, direction));
    EXPECT_LT(glm::distance(origin, flame->pointOfShoot->transform().position()), 1e-4f);
    // Aiming is held through the input and needs time to take effect, so the ray is asked for
    // again after half a second. Its origin must then be the camera's position, and its direction
    // must have length 1.
    g.Run("hold aim on\nrun 0.5");
    EXPECT_TRUE(flame->aim);
    ASSERT_TRUE(flame->FlameRay(origin, direction));
    const hf::GameObject* camera = g.Scene().Find("MainCamera");
    EXPECT_LT(glm::distance(origin, camera->transform().position()), 1e-4f);
    EXPECT_NEAR(glm::length(direction), 1.f, 1e-4f);
}

TEST(Objects, ARadioWithoutTunesOnlySaysSoAndOneWithTunesGoesRoundToTheFirst) {
    Objects g(Objects::NewPlayer);
    auto* o = g.Scene().CreateGameObject("TestRadio");
    auto* source = o->AddComponent<hf::AudioSource>();
    auto* radio = o->AddComponent<Radio>();
    radio->audioSource = source;
    radio->Activate();
    g.Run("frames 2");
    EXPECT_NE(g.game->Output().find("No tracks assigned to the radio."), std::string::npos);
    EXPECT_FALSE(source->clip) << "nothing to play";
    radio->Deactivate();
    for (int i = 0; i < 2; ++i) {
        auto clip = std::make_shared<hf::AudioClip>();
        clip->name = "tune" + std::to_string(i);
        clip->frequency = 1000;
        clip->samples.assign(100, 0.f);  // 0.1 s
        radio->tracks.push_back(clip);
    }
    radio->Activate();
    const int first = radio->currentTrackIndex;
    // Each tune lasts 0.1 s. After 0.15 s the second is playing; after 0.25 s in all it has ended
    // too and the first is back.
    g.Run("run 0.15");
    EXPECT_EQ(radio->currentTrackIndex, 1 - first);
    g.Run("run 0.1");
    EXPECT_EQ(radio->currentTrackIndex, first) << "after the last tune the first";
    radio->ToggleTrackLooping();
    g.Run("run 0.25");
    EXPECT_EQ(radio->currentTrackIndex, first) << "a looping tune plays on";
    EXPECT_TRUE(source->loop);
    radio->Deactivate();
    EXPECT_FALSE(radio->isActive);
    // The radio is already off here. 7 s lies past the end, so the stored time becomes the tune's
    // length: 100 samples at 1000 per second, or 0.1 s.
    radio->SetPlaybackTime(7.f);
    EXPECT_FLOAT_EQ(radio->lastPlaybackTime, 0.1f) << "never past the tune's end";
}

TEST(Objects, TheFireBarrelsBurnFromNightfallAndGoOutAfterEachWaveAndTheFirstBattle) {
    Objects g(Objects::NewPlayer);
    auto* manager = g.Find<FireBarrellManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->fireBarrells.empty());
    auto burning = [&] {
        // A barrel counts only if it both reports burning and shows its light, so a fire whose
        // light stays off fails the comparison with the full number.
        int n = 0;
        for (auto& b : manager->fireBarrells) n += b->IsBurning() && b->lightObject->activeSelf();
        return n;
    };
    EXPECT_EQ(burning(), 0) << "out by day";
    // Either event must put the fires out by itself, so night is raised again in each round to
    // light them anew. Otherwise the second round would pass on barrels that were already out.
    for (hf::Event<>* end : {&ZombieManager::onWaveIsDestroyd, &FirstWaveZombie::onFinishFirstWave}) {
        DayNightManager::onNightIsComing.Raise(1);
        g.Run("run 0.3");
        EXPECT_EQ(burning(), static_cast<int>(manager->fireBarrells.size()));
        end->Raise();
        g.Run("frames 1");
        EXPECT_EQ(burning(), 0);
    }
}

TEST(Objects, TheRunningSawHurtsWhatTouchesItsBladeOnlyWhileItsWindowIsOpen) {
    Objects g(Objects::NewPlayer);
    auto* zombie = g.Scene().CreateGameObject("Zombie");
    auto* target = zombie->AddComponent<Target>();
    // The collider and the Enemy tag sit on the arm, while the component that takes damage sits on
    // its parent, so a hit has to find its way up from the limb.
    auto* limb = g.Scene().CreateGameObject("Arm", &zombie->transform());
    limb->tag = "Enemy";
    auto* arm = limb->AddComponent<hf::BoxCollider>();
    auto* fence = g.Scene().CreateGameObject("Fence")->AddComponent<hf::BoxCollider>();

    auto* o = g.Scene().CreateGameObject("Saw");
    auto* saw = o->AddComponent<ChainSawAttacker>();
    auto* blood = g.Scene().CreateGameObject("Blood", &o->transform());
    blood->SetActive(false);
    saw->bloodPool.emplace_back(blood);
    // The trigger calls are made by hand, so the moment of each touch is exact and no bodies have
    // to overlap in the physics.
    saw->OnTriggerStay(*arm);
    EXPECT_EQ(target->taken, 0) << "switched off";
    saw->Activate();
    ASSERT_TRUE(saw->isNeedFire);
    saw->OnTriggerStay(*arm);
    saw->OnTriggerStay(*fence);
    EXPECT_EQ(target->taken, 50) << "the zombie, not the fence";
    EXPECT_TRUE(blood->activeSelf());
    // 0.15 s outlasts the 0.1 s window. The touch after it adds nothing although the saw has not
    // been switched off, so the total stays at 50.
    g.Run("run 0.15");
    EXPECT_FALSE(saw->isNeedFire) << "the window closes after 0.1 s";
    saw->OnTriggerStay(*arm);
    EXPECT_EQ(target->taken, 50);
    saw->OnTriggerExit(*arm);
    EXPECT_FALSE(blood->activeSelf());
    saw->Deactivate();
    EXPECT_FALSE(saw->isNeedFire);
}
