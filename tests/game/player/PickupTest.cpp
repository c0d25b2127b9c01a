/*
 * Takes crops through the player's hands: walked onto or taken silently, counted, held, eaten,
 * sold, saved and loaded. The Pickups world listens to the events on the way, and the tests
 * compare what it recorded with the counts kept by ItemManager. A touched vegetable first flies to
 * the player and is taken on arrival; a silent take skips the flight and the sound, and its count
 * follows a frame later. The tests run frames between these steps, because several of the checks
 * are about which frame a change arrives in.
 */
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/player/InventoryManager.h"
#include "game/player/ItemManager.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInstance.h"
#include "game/player/Vegetable.h"
#include "game/player/VegetablesItem.h"
#include "tests/game/player/PlayerWorld.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The fields are set up after the base world is built, so Find can already search it. They keep
// their order for a reason: items is used by a later subscription, and the records are destroyed
// after the subscriptions that write to them. The handlers hold this, so a Pickups must stay where
// it was made.
struct Pickups : playertest::PlayerWorld {
    using PlayerWorld::PlayerWorld;
    ItemManager* items = Find<ItemManager>();
    std::vector<std::pair<VegetablesType, int>> counts;  // onChangeCount, in order
    std::vector<VegetablesType> emptied;
    // A touch that starts the flight raises readyToTake and its arrival raises takes, so the two
    // can differ while a vegetable is in the air.
    int takes = 0, takeSounds = 0, readyToTake = 0;
    hf::Subscription a = Vegetable::onChangeCount.Subscribe([this](VegetablesType t, int n) { counts.emplace_back(t, n); });
    hf::Subscription b = ItemManager::onEndEmptyItem.Subscribe([this](VegetablesType t) { emptied.push_back(t); });
    hf::Subscription c = VegetablesItem::onTakeVegetable.Subscribe([this](VegetablesItem*, hf::GameObject*, bool) { ++takes; });
    hf::Subscription d = items->OnTakeItem.Subscribe([this] { ++takeSounds; });
    hf::Subscription e = VegetablesItem::onReadyToTake.Subscribe([this](glm::vec3) { ++readyToTake; });

    // The type must be one that ItemManager can find, since the result is used unchecked; Non is
    // not a crop to ask for.
    int Count(VegetablesType t) const { return items->Find(t)->count; }
    void Give(VegetablesType t, int n) { items->Find(t)->ChangeCount(n); }
    // Looks at the button's own switch, whatever its parents are set to.
    bool EatButtonShown() const { return items->eatButton->gameObject().activeSelf(); }

    // A ripe vegetable as a bed grows it: a trigger tagged "Item".
    VegetablesItem* Plant(VegetablesType type, glm::vec3 at) {
        auto* o = scene->CreateGameObject("Vegetable");
        o->tag = "Item";
        o->transform().localPosition = at;
        auto* look = o->AddComponent<hf::MeshRenderer>();
        auto* trigger = o->AddComponent<hf::SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 0.3f;
        // Raised by its own radius, so the sphere rests on the ground and reaches 0.6 m up.
        trigger->center = {0.f, 0.3f, 0.f};
        auto* item = o->AddComponent<VegetablesItem>();
        item->type = type;
        // The item gets the same sphere and renderer that were just added, as it works through
        // these fields.
        item->coll = trigger;
        item->outline = look;
        return item;
    }
};

TEST(Pickup, WalkingOntoAVegetableTakesItOnceAndItFliesToThePlayer) {
    Pickups w;
    w.Frames(1);
    VegetablesItem* item = w.Plant(VegetablesType::Tomato, {4.f, 0.f, 2.f});
    w.Frames(3);
    EXPECT_EQ(w.readyToTake, 0) << "out of reach";
    // Half a metre from the vegetable, close enough for its sphere to meet the player's body.
    w.Find<PlayerInstance>()->Teleport({4.f, 0.f, 1.5f}, std::nullopt);
    w.Frames(2);
    EXPECT_EQ(w.readyToTake, 1);
    // This mark is set as the flight begins, which keeps the later steps on the same spot from
    // starting another.
    EXPECT_TRUE(item->istaken);
    EXPECT_EQ(w.takes, 0) << "still flying";
    w.Run(2.f);  // the player stands on the spot for a hundred physics steps
    EXPECT_EQ(w.readyToTake, 1);
    EXPECT_EQ(w.takes, 1);
    EXPECT_EQ(w.Count(VegetablesType::Tomato), 1);
    EXPECT_EQ(w.takeSounds, 1);
    // The vegetable ends where the player stands, not where it grew.
    EXPECT_NEAR(glm::distance(item->transform().position(), glm::vec3(4.f, 0.f, 1.5f)), 0.f, 1e-4f) << "it reached the player";
    EXPECT_FALSE(item->gameObject().activeSelf());
}

TEST(Pickup, ASilentTakeCountsForThePlayerWithoutSoundOrFlight) {
    Pickups w;
    w.Frames(1);
    VegetablesItem* item = w.Plant(VegetablesType::Carrot, {10.f, 0.f, 10.f});
    w.Frames(1);
    item->TakeItem(false);
    EXPECT_EQ(w.takes, 1) << "no flight";
    // Compared exactly, since a vegetable that does not fly must not move at all.
    EXPECT_EQ(item->transform().position(), glm::vec3(10.f, 0.f, 10.f));
    EXPECT_EQ(w.Count(VegetablesType::Carrot), 0) << "the count follows one frame later";
    w.Frames(1);
    EXPECT_EQ(w.Count(VegetablesType::Carrot), 1);
    EXPECT_EQ(w.takeSounds, 0);
    // The item is already taken, so a second call must change nothing. Two frames follow, one more
    // than a count needs to arrive, so a late one would show.
    item->TakeItem(false);
    w.Frames(2);
    EXPECT_EQ(w.Count(VegetablesType::Carrot), 1) << "taken once per appearance";
}

TEST(Pickup, ChoosingTheCropInHandPutsItAwayAndHidesTheEatButton) {
    // This key marks the shop lesson as done; without it the eat button would stay hidden and the
    // test could not see it go.
    Pickups w([](hf::MemoryPreferenceStore& s) { s.SetInt("educationshop", 1); });
    w.Frames(1);
    w.Give(VegetablesType::Onion, 2);
    hf::GameObject* model = w.items->Find(VegetablesType::Onion)->vegetableModel.Get();
    // In the hand's frame: the hand itself moves with the arm.
    const float rest = model->transform().localPosition.y;
    w.items->ChooseItem(VegetablesType::Onion);
    // The crop rises into the hand over a short time, so its height is read once it has arrived.
    w.Run(0.2f);
    EXPECT_EQ(w.items->currentVegetable, VegetablesType::Onion);
    EXPECT_TRUE(w.EatButtonShown());
    EXPECT_NEAR(model->transform().localPosition.y, rest + Vegetable::HandOffset, 1e-4f);
    // Choosing the same crop again empties the hand. No frame is run before the checks, so the
    // crop has to drop back within the call.
    w.items->ChooseItem(VegetablesType::Onion);
    EXPECT_EQ(w.items->currentVegetable, VegetablesType::Non);
    EXPECT_FALSE(w.EatButtonShown());
    EXPECT_NEAR(model->transform().localPosition.y, rest, 1e-4f);
}

// What the camera draws of the player's helpers: no marker, and no carried crop out of hand,
// from the first frame the farm is drawn (before any manager starts) through putting away twice.
TEST(Pickup, OnlyTheCropInHandAndNoMarkerIsDrawn) {
    Pickups w;
    const auto drawnNearHand = [&] {
        std::vector<std::string> near;
        // Read afresh on each call, because the arm moves the hand between calls.
        const float hand = w.Named("RightHand")->transform().position().y;
        for (const hf::MeshRenderer* r : hf::MeshRenderer::All()) {
            const hf::GameObject& o = r->gameObject();
            if (o.name == "Marker") near.push_back("Marker");
            // Out of hand a crop rests under the ground, at least a metre below the body.
            if (o.name == "Model" && o.transform().position().y > hand - 1.f)
                near.push_back(o.transform().parent()->gameObject().name);
        }
        // A crop is listed by the name of the object that holds its model, as all the models share
        // one name.
        return near;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(drawnNearHand(), Names{}) << "before the first frame";
    w.Frames(1);
    EXPECT_EQ(drawnNearHand(), Names{});
    w.items->ChooseItem(VegetablesType::Tomato);
    w.Run(0.2f);
    EXPECT_EQ(drawnNearHand(), Names{"VegetableTomato"});
    w.items->ChooseItem(VegetablesType::Tomato);
    // The crop is already put away by the line above. If this lowered it by the hand offset again,
    // the next choice would bring it up short of the hand.
    w.items->Deactivate(VegetablesType::Tomato);
    EXPECT_EQ(drawnNearHand(), Names{});
    w.items->ChooseItem(VegetablesType::Tomato);
    w.Run(0.2f);
    EXPECT_EQ(drawnNearHand(), Names{"VegetableTomato"}) << "a second put-away did not sink it further";
}

TEST(Pickup, TheEatButtonWaitsForTheShopLesson) {
    Pickups w;
    w.Frames(1);
    w.Give(VegetablesType::Onion, 1);
    // The crop still comes to hand without the lesson; the button alone waits.
    w.items->ChooseItem(VegetablesType::Onion);
    EXPECT_EQ(w.items->currentVegetable, VegetablesType::Onion);
    EXPECT_FALSE(w.EatButtonShown());
}

TEST(Pickup, EatingTheLastOneHealsThenEmptiesTheHand) {
    Pickups w([](hf::MemoryPreferenceStore& s) { s.SetInt("educationshop", 1); });
    w.Frames(1);
    // Leaves 50 health, so that what the crop heals can be seen in full.
    PlayerHealth::onSetDamage.Raise(50);
    w.Give(VegetablesType::Pumpkin, 1);
    w.items->ChooseItem(VegetablesType::Pumpkin);
    // Drops anything recorded while the crop was given and chosen, so that the list holds the
    // eating alone.
    w.counts.clear();
    hf::Input::SetKey(hf::Key::F, true);  // the use key reaches UseItem through the player controller
    w.Frames(1);
    hf::Input::SetKey(hf::Key::F, false);
    EXPECT_EQ(w.Find<PlayerHealth>()->heath, 50.f + playertest::Content().crops.Of(VegetablesType::Pumpkin).healPoints);
    // Stops the test here if the list is empty, since the next line reads its first entry.
    ASSERT_EQ(w.counts.size(), 1u);
    EXPECT_EQ(w.counts[0], std::make_pair(VegetablesType::Pumpkin, 0));
    EXPECT_EQ(w.emptied, std::vector<VegetablesType>{VegetablesType::Pumpkin});
    EXPECT_EQ(w.items->currentVegetable, VegetablesType::Non);
    EXPECT_FALSE(w.EatButtonShown());
    // The hand is empty by now, so the count must stay at 0 and not go below it.
    w.items->UseItem();
    EXPECT_EQ(w.Count(VegetablesType::Pumpkin), 0) << "nothing in hand, nothing eaten";
}

TEST(Pickup, EatingOneOfSeveralKeepsTheCropInHand) {
    Pickups w;
    w.Frames(1);
    w.Give(VegetablesType::Squash, 3);
    // Two are left after one is eaten, so the hand keeps the crop and no empty event comes.
    w.items->ChooseItem(VegetablesType::Squash);
    w.items->UseItem();
    EXPECT_EQ(w.Count(VegetablesType::Squash), 2);
    EXPECT_EQ(w.items->currentVegetable, VegetablesType::Squash);
    EXPECT_TRUE(w.emptied.empty());
}

TEST(Pickup, SellingAWholeStockEmptiesItOnce) {
    Pickups w;
    w.Frames(1);
    w.Give(VegetablesType::Potato, 4);
    struct {
        int delta, left;
        // A running total over both sales: 4 - 1 = 3 raises nothing, 3 - 3 = 0 raises the event
        // once.
        std::size_t emptied;
    } sales[] = {{-1, 3, 0}, {-3, 0, 1}};
    for (auto [delta, left, emptied] : sales) {
        w.items->SellItem(VegetablesType::Potato, delta);
        EXPECT_EQ(w.Count(VegetablesType::Potato), left);
        EXPECT_EQ(w.emptied.size(), emptied);
        EXPECT_EQ(w.items->HasItem(VegetablesType::Potato), left != 0);
    }
}

TEST(Pickup, SavedCountsComeBackOneFrameAfterTheLoadThroughOneTake) {
    Pickups w([](hf::MemoryPreferenceStore& s) {
        s.SetInt("progress", 1);
        s.SetInt("Potatocount", 5);
        s.SetInt("Tomatocount", 1);
    });
    int potatoTakes = 0;
    hf::Subscription s = InventoryManager::onTakeItem.Subscribe([&](VegetablesItem* item, bool isSound) {
        EXPECT_FALSE(isSound);
        // Adds one for a potato and nothing for other crops, as the saved tomato comes through the
        // same event.
        potatoTakes += item->type == VegetablesType::Potato;
    });
    w.Frames(1);  // Start
    w.Frames(1);  // the load broadcast
    EXPECT_EQ(potatoTakes, 1);
    // Of the five saved, four are set directly and the fifth goes through a silent take, whose
    // count arrives a frame later. The single tomato has nothing but the take.
    EXPECT_EQ(w.Count(VegetablesType::Potato), 4);
    w.Frames(1);
    EXPECT_EQ(w.Count(VegetablesType::Potato), 5);
    EXPECT_EQ(w.Count(VegetablesType::Tomato), 1);
    EXPECT_EQ(w.Count(VegetablesType::Onion), 0);
    EXPECT_EQ(w.takeSounds, 0);

    SaveManager::onLoad.Raise();
    // Enough frames for a second take to be counted, if there were one.
    w.Frames(2);
    EXPECT_EQ(w.Count(VegetablesType::Potato), 5) << "only the first load counts";

    w.Give(VegetablesType::Onion, 2);
    SaveManager::Save();
    struct {
        // Keys are compared letter for letter, Stawberrycount included; a save under another
        // spelling would not be found.
        const char* key;
        int value;
    } keys[] = {{"Potatocount", 5}, {"Tomatocount", 1}, {"Onioncount", 2}, {"Carrotcount", 0}, {"Stawberrycount", 0}};
    for (auto [key, value] : keys) EXPECT_EQ(w.store.GetInt(key), value) << key;
}

}  // namespace
