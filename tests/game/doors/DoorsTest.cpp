/*
 * Plays the doors and keys of the farm, mostly as a player would: by teleporting into a zone,
 * letting frames pass and clicking buttons. A key is taken from the ground into the KeyManager,
 * shows an icon, and is marked as used when its owner walks up to the matching door. Unlocking and
 * opening are separate steps, and a teammate's passage moves the leaf without touching the
 * player's own open state. Other tests raise the death and save events directly, or feed edited
 * content to DoorsData to see what it refuses.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "game/content/ContentFile.h"
#include "game/core/SaveManager.h"
#include "game/doors/Door.h"
#include "game/doors/DoorsData.h"
#include "game/doors/ItemKey.h"
#include "game/doors/KeyManager.h"
#include "game/zombies/BossDie.h"
#include "game/zombies/Enemy.h"
#include "tests/game/Farm.h"
#include "tests/game/ShippedContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kShed = 1;
constexpr int kGreenhouse = 2;

// A saved game with its lessons done, on the farm with the tool shed, the greenhouse and the
// shed's key lying by the house.
struct Yard : gametest::Farm {
    // The caller's preparation runs after the standard keys are set, so it can override them; an
    // empty one is skipped. It is copied into the lambda, which therefore does not depend on the
    // argument's lifetime.
    explicit Yard(const Prepare& more = {})
        : gametest::Farm([more](hf::MemoryPreferenceStore& s) {
              for (const char* k : {"progress", "educationFinish", "educationshop", "educationspeed", "aimEd"}) s.SetInt(k, 1);
              if (more) more(s);
          }) {}

    Door& DoorOf(int id) {
        std::vector<Door*> doors;
        Scene().FindObjectsOfType(doors, true);
        for (Door* d : doors)
            if (d->doorID == id) return *d;
        // Throwing gives a test a clear failure where a null result would crash at its first use.
        throw std::runtime_error("no door " + std::to_string(id));
    }
    KeyManager& Keys() { return *KeyManager::Instance(); }
    std::vector<ItemKey*> LyingKeys() {
        std::vector<ItemKey*> keys;
        Scene().FindObjectsOfType(keys, true);
        return keys;
    }
    // Goes to where the shed's key lies, waits for the pickup and returns to the origin, so that
    // the next move enters a zone afresh.
    void PickShedKey() { Run("teleport -14 0 16\nframes 3\nteleport 0 0 0\nframes 3"); }
    void WalkUpToShed() { Run("teleport -46 0 26.5 0\nframes 3"); }
    // A handle whose object has been destroyed counts as not shown.
    static bool Shown(const hf::Handle<hf::GameObject>& o) { return o && o->activeInHierarchy(); }
};

}  // namespace

TEST(Doors, ALockedDoorWithoutItsKeyRattlesShowsItsBarrierAndTheMessageAndStaysShut) {
    Yard yard;
    Door& shed = yard.DoorOf(kShed);
    yard.WalkUpToShed();
    ASSERT_TRUE(yard.Visible("UIManager.doorButton")) << "the zone offers the button";
    EXPECT_TRUE(shed.isIndicate);
    EXPECT_FALSE(shed.audio->isPlaying());
    // Entering the zone made no sound; the rattle comes only with this click.
    yard.Run("click UIManager.doorButton\nframes 1");
    EXPECT_TRUE(shed.audio->isPlaying());
    EXPECT_TRUE(Yard::Shown(shed.blockObject));
    EXPECT_EQ(yard.TextOf("UIManager.blockDoorKeyInfo"), "You need to find the key");
    EXPECT_TRUE(yard.Visible("UIManager.blockDoor"));
    EXPECT_TRUE(yard.Reported("check_door")) << "a try at a locked door is still reported";
    EXPECT_FALSE(shed.isOpen);
    // isOpen is the player's state and LeafOpen that of the leaf itself; they can differ, so both
    // are checked.
    EXPECT_FALSE(shed.LeafOpen());
    EXPECT_TRUE(shed.leafCollider->enabled());
    yard.Run("run 3.2");
    EXPECT_FALSE(yard.Visible("UIManager.blockDoor")) << "the message hides itself";
    // The shed is approached at z 26.5; at z 20 the player has left its zone and the button goes.
    yard.Run("teleport -46 0 20\nframes 3");
    EXPECT_FALSE(yard.Visible("UIManager.doorButton"));
}

TEST(Doors, WalkingUpWithTheKeyUnlocksAtOnceTakesItsIconAndOnlyTheButtonOpens) {
    Yard yard;
    Door& shed = yard.DoorOf(kShed);
    yard.PickShedKey();
    ASSERT_EQ(yard.State()["KeyManager"]["keys"],
              nlohmann::json::parse(R"([{"id":1,"description":"Key for the tool shed","wasUsed":false}])"));
    EXPECT_TRUE(yard.LyingKeys().empty());
    EXPECT_EQ(yard.TextOf("KeyButton.1"), "Key");
    // The icon's click shows the key's description in the same text line that the locked door uses
    // for its message.
    yard.Run("click KeyButton.1\nframes 1");
    EXPECT_EQ(yard.TextOf("UIManager.blockDoorKeyInfo"), "Key for the tool shed");

    yard.WalkUpToShed();
    // Nothing was clicked at the door: stepping into its zone with the key was enough.
    EXPECT_FALSE(shed.isBlock);
    EXPECT_TRUE(shed.wasUnblock);
    EXPECT_TRUE(shed.audio->isPlaying());
    EXPECT_FALSE(Yard::Shown(shed.blockObject));
    EXPECT_TRUE(Yard::Shown(shed.unblockObject));
    EXPECT_TRUE(yard.Widget("KeyButton.1").is_null()) << "the used key's icon is gone";
    EXPECT_EQ(yard.State()["KeyManager"]["keys"][0]["wasUsed"], true) << "and the key is still owned";
    EXPECT_FALSE(shed.isOpen) << "unlocking does not open";
    // The coins stay hidden while the door is merely unlocked.
    for (auto& coin : shed.bounty) EXPECT_FALSE(Yard::Shown(coin));

    yard.Run("click UIManager.doorButton\nframes 1");
    EXPECT_TRUE(shed.isOpen);
    EXPECT_FALSE(shed.leafCollider->enabled());
    for (auto& coin : shed.bounty) EXPECT_TRUE(Yard::Shown(coin)) << "the bounty shows on the first opening";
    // The same button closes an open door, and the leaf blocks the way again.
    yard.Run("click UIManager.doorButton\nframes 1");
    EXPECT_FALSE(shed.isOpen);
    EXPECT_TRUE(shed.leafCollider->enabled());
    EXPECT_EQ(yard.State()["doors"], nlohmann::json::parse(R"([{"id":0,"isBlock":false,"isOpen":false},{"id":2,"isBlock":true,"isOpen":false},{"id":1,"isBlock":false,"isOpen":false}])"));
}

TEST(Doors, TwoKeysReachedInOneFrameAreTakenOneAFrameAndNeitherIsLost) {
    Yard yard;
    KeyManager& keys = yard.Keys();
    // A second key lying on the shed's, both reached in the same frame.
    hf::GameObject* o = hf::Resources::Instantiate(*keys.keyTemplate, yard.Scene());
    o->transform().SetPosition({-14.f, 0.f, 16.f});
    auto* greenhouseKey = o->GetComponent<ItemKey>();
    greenhouseKey->keyId = kGreenhouse;
    greenhouseKey->description = "Key for greenhouse";
    // The search may return the two keys in either order, so the shed's key is picked as the one
    // that is not the greenhouse's.
    ItemKey* shedKey = yard.LyingKeys().front() == greenhouseKey ? yard.LyingKeys().back() : yard.LyingKeys().front();
    // No frame passes between these two calls, so the second falls into the frame in which a key
    // was already taken.
    shedKey->TakeItem(true);
    greenhouseKey->TakeItem(true);
    EXPECT_EQ(yard.State()["KeyManager"]["keys"].size(), 1u) << "one pickup a frame";
    yard.Run("frames 2");
    ASSERT_EQ(yard.LyingKeys(), std::vector<ItemKey*>{greenhouseKey}) << "the one turned away still lies there";
    EXPECT_FALSE(greenhouseKey->IsOwned());
    // The player walks back to the spot, and the key turned away earlier is now taken in the
    // ordinary way.
    yard.Run("teleport -14 0 16\nframes 3");
    EXPECT_EQ(yard.State()["KeyManager"]["keys"].size(), 2u);
    EXPECT_TRUE(yard.LyingKeys().empty());
    EXPECT_EQ(yard.TextOf("KeyButton.1"), "Key") << "each key's icon has an id of its own";
    EXPECT_EQ(yard.TextOf("KeyButton.2"), "Key");
}

TEST(Doors, ABossDropsTheGreenhouseKeyOnlyWhileThePlayerHasNone) {
    struct {
        const char* what;
        gametest::Farm::Prepare saved;
        std::size_t drops;
    } cases[] = {
        {"no greenhouse key", {}, 1u},
        {"the greenhouse key used in the loaded game",
         [](hf::MemoryPreferenceStore& s) {
             // key2 holds the description that makes the key owned, and keybool2 marks it as used.
             // A used key still counts as owned, so the boss drops nothing.
             s.SetString("key2", "Key for greenhouse");
             s.SetInt("keybool2", 1);
         },
         0u},
    };
    for (const auto& c : cases) {
        Yard yard(c.saved);
        EXPECT_TRUE(yard.Widget("KeyButton.2").is_null()) << c.what << ": a used key shows no icon";
        // The shed's key already lies in the yard, so only the difference is compared: with one
        // key there, the first case expects 2 and the second 1.
        const std::size_t before = yard.LyingKeys().size();
        auto* boss = yard.Scene().CreateGameObject("Boss");
        // BossDie sets the boss apart. The Walker below dies through the same event without it and
        // must drop no key.
        boss->AddComponent<BossDie>();
        Enemy::onDeadZombie.Raise(boss->AddComponent<Enemy>());
        auto* plain = yard.Scene().CreateGameObject("Walker");
        Enemy::onDeadZombie.Raise(plain->AddComponent<Enemy>());
        const auto lying = yard.LyingKeys();
        ASSERT_EQ(lying.size(), before + c.drops) << c.what;
        for (ItemKey* k : lying) {
            if (k->keyId == kGreenhouse) {
                EXPECT_EQ(k->description, "Key for greenhouse");
            }
        }
    }
}

TEST(Doors, ATeammatesPassageMovesTheLeafForSixSecondsAndLeavesThePlayersStateAsItWas) {
    for (bool playerOpened : {false, true}) {
        Yard yard;
        Door& greenhouse = yard.DoorOf(kGreenhouse);
        // Unlocked without a key, so that the player's opening can be tried by itself; the second
        // round opens the door first and the first leaves it shut.
        greenhouse.UnBlockDoor();
        if (playerOpened) greenhouse.OpenDoors();
        greenhouse.OpenDoorByBot();
        EXPECT_TRUE(greenhouse.LeafOpen());
        EXPECT_EQ(greenhouse.isOpen, playerOpened);
        // The passage lasts six seconds: 5.8 is just before its end, and another 0.4 brings the
        // time to 6.2, just after it.
        yard.Run("run 5.8");
        EXPECT_TRUE(greenhouse.LeafOpen());
        yard.Run("run 0.4");
        // When the time is up, the leaf returns to the player's state: shut if the player had not
        // opened it, still open if they had.
        EXPECT_EQ(greenhouse.LeafOpen(), playerOpened) << "opened by the player: " << playerOpened;
        EXPECT_EQ(greenhouse.isOpen, playerOpened);
        // The collider is on exactly when the leaf is shut.
        EXPECT_EQ(greenhouse.leafCollider->enabled(), !playerOpened);
    }
    Yard locked;
    Door& shed = locked.DoorOf(kShed);
    shed.OpenDoorByBot();
    EXPECT_TRUE(shed.LeafOpen()) << "a teammate passes a locked door too";
    EXPECT_TRUE(shed.isBlock);
}

TEST(Doors, KeysAreSavedAndLoadedForIdsUpToNineteenAndAShortDescriptionIsNoKey) {
    Yard yard([](hf::MemoryPreferenceStore& s) {
        s.SetString("key1", "Key for the tool shed");
        // One letter is too short for a description, so key 3 must not appear in the list below.
        s.SetString("key3", "x");
    });
    EXPECT_EQ(yard.State()["KeyManager"]["keys"],
              nlohmann::json::parse(R"([{"id":1,"description":"Key for the tool shed","wasUsed":false}])"));
    EXPECT_EQ(yard.TextOf("KeyButton.1"), "Key");
    // Walking up to the shed uses key 1, which the save then has to record.
    yard.WalkUpToShed();
    // Raises the save event itself, so the listeners write their keys without SaveManager::Save
    // around them.
    SaveManager::onSave.Raise();
    EXPECT_EQ(yard.store.GetInt("keybool1", 0), 1) << "the key was used on the shed";
    EXPECT_EQ(yard.store.GetString("key1"), "Key for the tool shed");
}

TEST(Doors, ContentNamingAKeyOrDoorOutsideTheStoredIdsIsRefusedByFileAndField) {
    gametest::Content();
    const auto shipped = nlohmann::json::parse(*hf::Resources::LoadText("doors.json"));
    struct {
        const char* what;
        // A plain function pointer is enough, since the edits capture nothing; each changes one
        // field of its own copy.
        void (*edit)(nlohmann::json&);
        const char* message;
    } cases[] = {
        {"key id 20", [](auto& j) { j["keys"][0]["id"] = 20; }, "content/doors.json: keys[0].id must be between 0 and 19 (got 20)"},
        {"key id -1", [](auto& j) { j["keys"][0]["id"] = -1; }, "content/doors.json: keys[0].id must be between 0 and 19 (got -1)"},
        {"door id 25", [](auto& j) { j["buildings"][1]["doorID"] = 25; }, "content/doors.json: buildings[1].doorID must be between 0 and 19"},
        {"one-letter key", [](auto& j) { j["keys"][0]["description"] = "k"; }, "content/doors.json: keys[0].description must be at least two"},
        {"unknown sound", [](auto& j) { j["sounds"]["open"] = "creak"; }, "content/doors.json: sounds.open must name one of the game's sounds"},
    };
    // The unedited content must pass first, or the refusals below could have another cause than
    // the edit.
    EXPECT_NO_THROW(DoorsData::FromContent(ContentFile("doors.json", shipped)));
    for (const auto& c : cases) {
        // Copied for each case, so that one edit does not carry over into the next.
        nlohmann::json j = shipped;
        c.edit(j);
        try {
            DoorsData::FromContent(ContentFile("doors.json", j));
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ContentError& e) {
            // Looks for the text anywhere in the message, since some of the expected texts are
            // only its beginning.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}
