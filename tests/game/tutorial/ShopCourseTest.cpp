/*
 * Plays the shop tutorial from the first visit to the purchase and checks which buttons may be
 * pressed at each stage. ShopCourse puts vegetables and money straight into the managers, then
 * acts through teleport and click commands. With goods to sell, the stage goes from Card through
 * SellAll, BuyMenu, BuyCard and BuyButton to Over; without them it stays at Waiting. At most
 * stages the whole map from Unlocked is compared with the one Only builds, so a button wrongly
 * left open fails as surely as one wrongly shut.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/economy/MoneyManager.h"
#include "game/player/ItemManager.h"
#include "game/player/Vegetable.h"
#include "game/shop/Card.h"
#include "game/shop/ShopManager.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Unlocked and Only both walk this list, so an id added here enters both sides of the comparison.
// The cards are not in it and are checked through CardUnlocked.
const char* kShopButtons[] = {"ShopManager.sellNButton",   "ShopManager.sellAllButton", "ShopManager.buyTabButton",
                              "ShopManager.sellTabButton", "UIManager.closeShop",       "ShopManager.buyAllButton",
                              "ShopManager.buyNButton"};

// Past the farm course (a saved game), the shop course still to come.
struct ShopCourse : gametest::Farm {
    ShopCourse() : gametest::Farm(gametest::Farm::SavedGame) {}
    void Carry(VegetablesType type, int count) { ItemManager::Instance()->Find(type)->ChangeCount(count); }
    // AddMoney takes a difference, so the current balance is subtracted first: with 200 in hand,
    // SetMoney(5000) adds 4800 and SetMoney(0) adds -200.
    void SetMoney(int balance) { MoneyManager::Instance()->AddMoney(balance - MoneyManager::Instance()->moneycount); }
    // The player is brought to the shop before the button is clicked. Later visits in the same
    // test click it again without moving, and the waits let the shop and the course settle before
    // the state is read.
    void Open() { Run("teleport 20 0 -37 180\nrun 0.3\nclick UIManager.shopButton\nrun 0.6"); }
    nlohmann::json CourseState() { return State()["EducationShopManager"]; }
    std::string Stage() { return CourseState()["stage"]; }
    // Which of the seven shop buttons may be pressed now.
    std::map<std::string, bool> Unlocked() {
        std::map<std::string, bool> out;
        for (const char* id : kShopButtons) out[id] = Widget(id)["interactable"].get<bool>();
        return out;
    }
    // The expected map, with true for the matching id alone. An id that is not in the list gives a
    // map with every button locked.
    std::map<std::string, bool> Only(const std::string& id) {
        std::map<std::string, bool> out;
        for (const char* each : kShopButtons) out[each] = id == each;
        return out;
    }
    // Looked up afresh on each call, because the cards change with a sale and with the tab. A
    // missing index throws from at() instead of reading past the end.
    std::string CardId(std::size_t i) { return ShopManager::Instance()->currentCards.at(i)->cardButton->id; }
    bool CardUnlocked(std::size_t i) { return Widget(CardId(i))["interactable"].get<bool>(); }
    bool FingerShown() { return Visible("EducationShopManager.finger"); }
    // Through the sell tab and into the buy tab, pointing at its second card.
    void SellEverything() {
        // Something must be carried before this is called, or there is no card 0 to click.
        Open();
        // One press sells one card, so the loop below presses again while the stage stays at
        // SellAll. With a single kind carried, the first press already moves the stage on and the
        // loop body is skipped.
        Run("click " + CardId(0) + "\nrun 0.6\nclick ShopManager.sellAllButton\nrun 0.6");
        while (Stage() == "SellAll") Run("click ShopManager.sellAllButton\nrun 0.6");
        Run("click ShopManager.buyTabButton\nrun 0.6");
    }
};

}  // namespace

TEST(ShopCourse, SellACardThenSellAllWhileCardsRemainThenTheBuyTab) {
    ShopCourse shop;
    // Two kinds make two cards, which is what leaves one over after the first press of sell-all.
    shop.Carry(VegetablesType::Tomato, 3);
    shop.Carry(VegetablesType::Carrot, 2);
    shop.Open();
    EXPECT_EQ(shop.Stage(), "Card");
    EXPECT_TRUE(shop.FingerShown());
    EXPECT_EQ(shop.Unlocked(), shop.Only("")) << "every shop button waits for the finger";
    ASSERT_EQ(ShopManager::Instance()->currentCards.size(), 2u);
    EXPECT_TRUE(shop.CardUnlocked(0));
    EXPECT_FALSE(shop.CardUnlocked(1));

    shop.Run("click " + shop.CardId(0) + "\nrun 0.6");
    EXPECT_EQ(shop.Stage(), "SellAll");
    EXPECT_EQ(shop.Unlocked(), shop.Only("ShopManager.sellAllButton"));

    shop.Run("click ShopManager.sellAllButton\nrun 0.6");
    EXPECT_EQ(ShopManager::Instance()->currentCards.size(), 1u);
    EXPECT_EQ(shop.Stage(), "SellAll") << "a card is left: the finger stays on sell-all";
    EXPECT_TRUE(shop.FingerShown());

    shop.Run("click ShopManager.sellAllButton\nrun 0.6");
    EXPECT_TRUE(ShopManager::Instance()->currentCards.empty());
    EXPECT_EQ(shop.Stage(), "BuyMenu");
    EXPECT_EQ(shop.Unlocked(), shop.Only("ShopManager.buyTabButton"));
    // Selling does not complete the course; the key is written with the purchase.
    EXPECT_FALSE(shop.store.Has("educationshop"));
}

TEST(ShopCourse, InTheBuyTabItPointsAtTheSecondCardThenBuyAndEndsWithThePurchase) {
    ShopCourse shop;
    shop.Carry(VegetablesType::Tomato, 2);
    // Set before the sale, so the takings come on top and the purchase cannot fail for want of
    // money.
    shop.SetMoney(5000);
    shop.SellEverything();
    EXPECT_EQ(shop.Stage(), "BuyCard");
    EXPECT_FALSE(shop.CardUnlocked(0));
    EXPECT_TRUE(shop.CardUnlocked(1));

    shop.Run("click " + shop.CardId(1) + "\nrun 0.6");
    EXPECT_EQ(shop.Stage(), "BuyButton");
    EXPECT_EQ(shop.Unlocked(), shop.Only("ShopManager.buyNButton"));

    // A single frame after the click, so the course has to end with the purchase itself and not
    // after a delay.
    shop.Run("trace on\nclick ShopManager.buyNButton\nframes 1\ntrace off");
    EXPECT_EQ(shop.Stage(), "Over");
    EXPECT_TRUE(shop.store.Has("educationshop"));
    EXPECT_EQ(gametest::Farm::Events(shop.lines, "EducationShopManager.onFinishShopEducation").size(), 1u);
    EXPECT_FALSE(shop.FingerShown());
    for (const char* id : {"UIManager.closeShop", "ShopManager.sellTabButton", "ShopManager.buyTabButton"})
        EXPECT_TRUE(shop.Widget(id)["interactable"].get<bool>()) << id;

    // Every close from now on calls for the speed-up course.
    shop.Run("trace on\nclick UIManager.closeShop\nframes 1\nclick UIManager.shopButton\nframes 1\nclick UIManager.closeShop\nframes 1\ntrace off");
    // The trace holds two closes with a reopening between them, hence two events.
    EXPECT_EQ(gametest::Farm::Events(shop.lines, "EducationShopManager.onShowEducationSpeed").size(), 2u);
}

TEST(ShopCourse, APurchaseRefusedForLackOfMoneyLeavesTheLastStepWaiting) {
    ShopCourse shop;
    shop.Carry(VegetablesType::Tomato, 1);
    shop.SellEverything();
    // Emptied after the sale, since selling first and then buying would otherwise leave the
    // takings to spend.
    shop.SetMoney(0);
    shop.Run("click " + shop.CardId(1) + "\nrun 0.6\nclick ShopManager.buyNButton\nrun 0.6");
    // The stage waits for a purchase that goes through, not for the click on the button.
    EXPECT_EQ(shop.Stage(), "BuyButton");
    EXPECT_FALSE(shop.store.Has("educationshop"));
    EXPECT_TRUE(shop.FingerShown());
}

TEST(ShopCourse, ADoneCourseLeavesTheShopAlone) {
    // Built from the plain farm, because the finished course has to be in the store before the
    // game starts.
    gametest::Farm shop([](hf::MemoryPreferenceStore& s) {
        s.SetInt("progress", 1);
        s.SetInt("educationshop", 1);
    });
    // With goods in hand, a missing finger cannot be put down to having nothing to sell.
    ItemManager::Instance()->Find(VegetablesType::Tomato)->ChangeCount(2);
    shop.Run("teleport 20 0 -37 180\nrun 0.3\nclick UIManager.shopButton\nrun 0.6");
    EXPECT_EQ(shop.State()["EducationShopManager"]["stage"], "Over");
    EXPECT_FALSE(shop.Visible("EducationShopManager.finger"));
    EXPECT_TRUE(shop.Widget("ShopManager.sellTabButton")["interactable"].get<bool>());
}

TEST(ShopCourse, WithNothingToSellTheShopCanStillBeClosedAndTheCourseWaitsForTheNextVisit) {
    ShopCourse shop;
    shop.Open();
    EXPECT_EQ(shop.Stage(), "Waiting");
    EXPECT_FALSE(shop.FingerShown());
    // Closing stays possible so that a player with empty hands is not held in the shop.
    EXPECT_EQ(shop.Unlocked(), shop.Only("UIManager.closeShop"));
    shop.Run("click UIManager.closeShop\nframes 1");
    // The goods arrive between the visits, and the next opening finds them and moves the course
    // from Waiting to Card.
    shop.Carry(VegetablesType::Tomato, 1);
    shop.Run("click UIManager.shopButton\nrun 0.6");
    EXPECT_EQ(shop.Stage(), "Card");
    EXPECT_TRUE(shop.FingerShown());
}
