/*
 * Plays the shop through its buttons and checks money, stock, deliveries and notices. The Shop
 * fixture starts from a saved game, lets a test set the balance, the goods carried and today's
 * offer, and then walks into the zone and opens the window; these are set first because the window
 * is built from them. Results are read partly from the managers and partly from the state the game
 * reports. Later tests cover the offer's random draw, day locks, the zone's opening hours and a
 * player who dies inside. The current day is static, so tests that depend on it set it themselves.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/clock/DayNightManager.h"
#include "game/economy/MoneyManager.h"
#include "game/player/InventoryManager.h"
#include "game/player/ItemManager.h"
#include "game/player/PlayerHealth.h"
#include "game/player/Vegetable.h"
#include "game/shop/Card.h"
#include "game/shop/HelperOpenShopWindow.h"
#include "game/shop/Line.h"
#include "game/shop/ObjectDelivery.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopZone.h"
#include "game/ui/UIManager.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Object slots that always have room, or never, and remember what they were asked to place.
struct Slots final : ObjectDelivery {
    // Switched by a test in the middle of its run, to turn a shop with space into a full one.
    bool room = true;
    std::vector<std::pair<TypeInteractible, int>> spawned;
    std::vector<TypeInteractible> Kinds() const override { return {TypeInteractible::woodBarrel, TypeInteractible::radio}; }
    bool IsHasSlotWhenTryBut(TypeInteractible) override { return room; }
    void SpawnGood(TypeInteractible kind, int count) override { spawned.emplace_back(kind, count); }
};

// A farm past the tutorial's walk to the shop (a saved game), and by default past its shop lesson,
// so that nothing but the shop decides what its buttons do.
struct Shop : gametest::Farm {
    explicit Shop(const Prepare& prepare = {}, bool lessonDone = true)
        : gametest::Farm([&](hf::MemoryPreferenceStore& s) {
              s.SetInt("progress", 1);
              if (lessonDone) s.SetInt("educationshop", 1);
              // Runs last, so a test's own preferences win over those set above.
              if (prepare) prepare(s);
          }) {}
    std::vector<std::pair<WeaponName, int>> rounds;
    // Declared after the list it fills, so the list exists before the first event and is destroyed
    // after the subscription ends. The farm is already built by then, so rounds given out at
    // start-up are not counted.
    hf::Subscription ammoSub = InventoryManager::onTakeAmmo.Subscribe([this](WeaponName w, int n) { rounds.emplace_back(w, n); });

    ShopManager& Manager() { return *ShopManager::Instance(); }
    MoneyManager& Money() { return *MoneyManager::Instance(); }
    // Money can only be added, so the difference is what goes in: from 40 to 1000 adds 960, and a
    // lower target adds a negative amount.
    void SetMoney(int balance) { Money().AddMoney(balance - Money().moneycount); }
    const GoodData& Data(const std::string& name) {
        for (const auto& d : Manager().goodDatas)
            if (d.nameGoods == name) return d;
        ADD_FAILURE() << name;
        // The failure is recorded but does not stop the test, and a reference has to be returned,
        // so the first good stands in.
        return Manager().goodDatas.front();
    }
    // Today's offer made of exactly these (name, price, stock).
    void Offer(const std::vector<std::tuple<std::string, int, int>>& goods) {
        // Replaces the random draw, while each good keeps its real data apart from price and
        // stock. An unknown name fails the test and puts the first good there instead.
        Manager().randomOffer.clear();
        for (const auto& [name, price, stock] : goods) Manager().randomOffer.push_back(std::make_shared<Good>(Data(name), price, stock));
    }
    // A negative count takes goods away again.
    void Carry(VegetablesType type, int count) { ItemManager::Instance()->Find(type)->ChangeCount(count); }
    // The 0.3 s let the zone notice the player, since its button shows only while the player is
    // inside. The window then opens on the sell tab, so tests that buy click the other tab first.
    void Open() { Run("teleport 20 0 -37 180\nrun 0.3\nclick UIManager.shopButton\nframes 1"); }
    nlohmann::json ShopState() { return game->State()["ShopManager"]; }
    bool Notice(const std::string& name) {
        const auto state = ShopState();
        for (auto& n : state["notices"])
            if (n == name) return true;
        return false;
    }
};

}  // namespace

TEST(Shop, SellingAllSevenTomatoesAtFiveEarnsThirtyFiveAndRebuildsTheTab) {
    Shop shop;
    // The price has to change before the offer is drawn again, because that draw takes the low end
    // of the period as today's price. Seven at 5 then make 35.
    for (auto& d : shop.Manager().goodDatas)
        if (d.nameGoods == "Tomato") d.pricePeriod.x = 5.f;
    shop.Manager().CreateRandomOffer();
    shop.Carry(VegetablesType::Tomato, 7);
    shop.Carry(VegetablesType::Carrot, 3);
    shop.Carry(VegetablesType::Carrot, -3);  // a kind carried no more is not for sale
    shop.SetMoney(100);
    shop.Open();
    auto state = shop.ShopState();
    EXPECT_EQ(state["typeShopMenu"], "SellType");
    ASSERT_EQ(state["playerGoods"].size(), 1u);
    EXPECT_EQ(state["playerGoods"][0], (nlohmann::json{{"name", "Tomato"}, {"price", 5}, {"count", 7}, {"kind", "Vegetables"}}));

    shop.Run("click Card.Tomato\nframes 1");
    EXPECT_EQ(shop.ShopState()["maxCountToTrade"], 7);
    EXPECT_EQ(shop.TextOf("ShopManager.priceAllText"), "35");
    shop.Run("click ShopManager.sellAllButton\nframes 2");
    EXPECT_EQ(shop.Money().moneycount, 135);
    EXPECT_EQ(ItemManager::Instance()->Find(VegetablesType::Tomato)->count, 0);
    state = shop.ShopState();
    EXPECT_TRUE(state["playerGoods"].empty()) << "rebuilt from what is carried now";
    EXPECT_TRUE(shop.Notice("nothingToSell"));
    // A widget that does not exist comes back as null, so this shows that the card is gone and not
    // just hidden.
    EXPECT_EQ(shop.Widget("Card.Tomato"), nullptr);
}

TEST(Shop, SellingSomeKeepsTheCardAndItsCount) {
    Shop shop;
    shop.Carry(VegetablesType::Potato, 5);
    shop.SetMoney(0);
    shop.Open();
    // The quantity starts at 1 and two clicks raise it to 3. Three potatoes at 16 bring 48 and
    // leave 2, so the chosen quantity of 3 has to drop to 2 as well.
    shop.Run("click Card.Potato\nclick ShopManager.countUpButton\nclick ShopManager.countUpButton\nclick ShopManager.sellNButton\nframes 2");
    EXPECT_EQ(shop.Money().moneycount, 3 * 16);
    EXPECT_EQ(ItemManager::Instance()->Find(VegetablesType::Potato)->count, 2);
    EXPECT_EQ(shop.TextOf("Card.Potato"), "");
    EXPECT_EQ(shop.ShopState()["maxCountToTrade"], 2);
    EXPECT_EQ(shop.ShopState()["countToTrade"], 2) << "cut down to what is left";
}

TEST(Shop, FiveGoodsLayOutAsTwoRowsOfFourWithPlaceholders) {
    Shop shop;
    shop.Offer({{"ShotGun_ammo", 150, 3}, {"Revolver_ammo", 90, 3}, {"Hay", 60, 4}, {"Tyre", 40, 2}, {"Chair", 50, 1}});
    shop.Open();
    shop.Run("click ShopManager.buyTabButton\nframes 1");
    auto& lines = shop.Manager().lines;
    ASSERT_EQ(lines.size(), 2u);
    std::vector<std::pair<int, int>> rows;  // (cards, placeholders)
    for (auto& l : lines) {
        int cards = 0, empty = 0;
        // Cards are known by their component and placeholders by their name; other children are
        // not counted. Five goods fill one row of 4, and the second holds one card and 3
        // placeholders.
        for (auto* child : l->transform().children()) {
            if (child->gameObject().GetComponent<Card>()) ++cards;
            else if (child->gameObject().name == "EmptyCard") ++empty;
        }
        rows.emplace_back(cards, empty);
    }
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{4, 0}, {1, 3}}));
    EXPECT_EQ(shop.Manager().currentCards.size(), 5u);
}

TEST(Shop, BuyAllTakesAsManyAsTheBalanceAndTheStockAllow) {
    const struct {
        int balance, price, stock, bought;
    } cases[] = {{1000, 300, 5, 3}, {1000, 300, 2, 2}};
    // The first case is limited by money: 1000 / 300 gives 3, leaving 100 and 2 in stock. The
    // second is limited by stock: 2 for 600, leaving 400. The shotgun's ammunition comes 20 rounds
    // to a unit, so 60 and 40 rounds are delivered, in a single event.
    for (const auto& c : cases) {
        Shop shop;
        shop.SetMoney(c.balance);
        shop.Offer({{"ShotGun_ammo", c.price, c.stock}});
        shop.Open();
        shop.Run("click ShopManager.buyTabButton\nclick Card.ShotGun_ammo\nframes 1");
        EXPECT_EQ(shop.ShopState()["priceAll"], c.bought * c.price);
        shop.Run("click ShopManager.buyAllButton\nframes 2");
        EXPECT_EQ(shop.Money().moneycount, c.balance - c.bought * c.price) << c.stock;
        ASSERT_EQ(shop.rounds.size(), 1u);
        EXPECT_EQ(shop.rounds[0], std::make_pair(WeaponName::ShotGun, c.bought * 20));
        const auto offer = shop.ShopState()["randomOffer"];
        // A good with nothing left is removed from the offer, not kept with a count of 0, so its
        // entry must not be read in that case.
        if (c.bought == c.stock) EXPECT_TRUE(offer.empty()) << "sold out, the good leaves the offer";
        else EXPECT_EQ(offer[0]["count"], c.stock - c.bought);
    }
}

TEST(Shop, TooLittleMoneyShowsTheNoticeSpendsNothingAndKeepsTheWindowOpen) {
    Shop shop;
    shop.SetMoney(100);
    shop.Offer({{"ShotGun_ammo", 150, 5}, {"Hay", 60, 3}});
    shop.Open();
    // Buys one unit at 150 with a balance of 100. Hay at 60 could be afforded, so the refusal has
    // to come from the chosen good and not from the offer as a whole.
    shop.Run("click ShopManager.buyTabButton\nclick Card.ShotGun_ammo\nclick ShopManager.buyNButton\nframes 1");
    EXPECT_TRUE(shop.Notice("notEnoughMoney"));
    EXPECT_EQ(shop.Money().moneycount, 100);
    EXPECT_TRUE(shop.rounds.empty());
    EXPECT_TRUE(shop.Visible("ShopManager.buyNButton")) << "the window stays open";
    // 100 / 150 gives no whole unit, so this button has nothing to buy and must leave balance and
    // stock alone.
    shop.Run("click ShopManager.buyAllButton\nframes 1");
    EXPECT_EQ(shop.Money().moneycount, 100) << "nothing affordable buys nothing";
    EXPECT_EQ(shop.ShopState()["randomOffer"][0]["count"], 5);
}

TEST(Shop, ObjectsBuyOneUnitWhateverTheQuantityAndNeedAFreeSlot) {
    Shop shop;
    Slots slots;
    // Puts the recording slots in place of the game's own delivery, so a purchase shows up as a
    // kind and a count.
    shop.Manager().objects = &slots;
    DayNightManager::fullday = 3;  // the radio's day
    shop.SetMoney(1000);
    shop.Offer({{"WoodBarrel", 120, 10}, {"Radio", 500, 1}});
    shop.Open();
    shop.Run("click ShopManager.buyTabButton\nclick Card.WoodBarrel\nclick ShopManager.countUpButton\nclick ShopManager.countUpButton\nframes 1");
    EXPECT_EQ(shop.ShopState()["countToTrade"], 3);
    // The quantity says 3, yet one barrel is delivered and paid for: 1000 - 120 leaves 880, and
    // the stock falls from 10 to 9.
    shop.Run("click ShopManager.buyNButton\nframes 1");
    EXPECT_EQ(slots.spawned, (std::vector<std::pair<TypeInteractible, int>>{{TypeInteractible::woodBarrel, 1}}));
    EXPECT_EQ(shop.Money().moneycount, 880);
    EXPECT_EQ(shop.ShopState()["randomOffer"][0]["count"], 9);

    // Unlike the button before it, this one does take several objects at once. 880 / 120 gives 7
    // for 840, which leaves 40.
    shop.Run("click ShopManager.buyAllButton\nframes 1");
    EXPECT_EQ(slots.spawned.back(), std::make_pair(TypeInteractible::woodBarrel, 7)) << "880 buys seven at 120";
    EXPECT_EQ(shop.Money().moneycount, 40);

    slots.room = false;
    // Enough for the radio at 500, so the missing slot is the only reason left to refuse it.
    shop.SetMoney(1000);
    shop.Run("click Card.Radio\nclick ShopManager.buyNButton\nframes 1");
    EXPECT_TRUE(shop.Notice("notEnoughSpace"));
    EXPECT_EQ(shop.Money().moneycount, 1000);
    // The slots were declared after the shop and are destroyed before it, so the pointer is
    // cleared while the shop still lives.
    shop.Manager().objects = nullptr;
}

TEST(Shop, TheOfferDrawsStocksFromOneToNineteenAndLeavesOutOwnedAndUnnamedWeapons) {
    Shop shop([](hf::MemoryPreferenceStore& s) { s.SetInt("Revolver", 1); });
    auto& m = shop.Manager();
    // A copy and not a reference: adding it to the same list may move the elements that a
    // reference would point to.
    GoodData unnamed = shop.Data("Uzi_gun");
    unnamed.nameGoods = "Uzi";
    m.goodDatas.push_back(unnamed);
    // Both start outside the possible range, so the first count drawn replaces them.
    int lowest = 100, highest = 0;
    // Stocks are random. Over 200 draws with many goods each, both ends of the range are all but
    // certain to come up, which the exact checks for 1 and 19 rely on.
    for (int round = 0; round < 200; ++round) {
        m.CreateRandomOffer();
        for (auto& g : m.randomOffer) {
            EXPECT_NE(g->name, "Revolver_gun") << "owned as of the last save";
            EXPECT_NE(g->name, "Uzi") << "a weapon named without \"_\"";
            EXPECT_NE(g->typegood, Typegood::Vegetables);
            // Weapons and these three objects come one at a time, so they are kept out of the
            // range check.
            if (g->name == "Radio" || g->name == "ChainSaw" || g->name == "FlameThrower" || g->typegood == Typegood::Weapon) {
                EXPECT_EQ(g->count, 1) << g->name;
            } else {
                lowest = std::min(lowest, g->count);
                highest = std::max(highest, g->count);
            }
        }
    }
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highest, 19);
    // After 200 draws there is still one price per good, so each draw replaces the prices instead
    // of adding to them.
    EXPECT_EQ(m.todayPrices.size(), m.goodDatas.size());
    // Looks at the offer left by the last draw.
    const auto uzi = std::find_if(m.randomOffer.begin(), m.randomOffer.end(), [](auto& g) { return g->name == "Uzi_gun"; });
    ASSERT_NE(uzi, m.randomOffer.end());
    EXPECT_EQ((*uzi)->price, 1500) << "today's price is the low end of the period";
}

TEST(Shop, AGoodLockedUntilDayFiveShowsItsDayAndCannotBeChosenBefore) {
    for (int day = 1; day <= 5; ++day) {
        Shop shop;
        // Static, so it would keep its value from the farm before; each pass sets it again.
        DayNightManager::fullday = day;
        shop.Offer({{"ChainSaw", 1400, 1}});
        // Confirms that the catalogue locks this good until day 5, on which the comparisons below
        // depend. Other goods pass through the first half of the condition.
        for (auto& d : shop.Manager().goodDatas) EXPECT_TRUE(d.nameGoods != "ChainSaw" || d.NumberWaveLockForShop == 5);
        // More than the price of 1400, so a card that cannot be chosen is locked by the day and
        // not by money.
        shop.SetMoney(5000);
        shop.Open();
        shop.Run("click ShopManager.buyTabButton\nframes 1");
        auto* card = shop.Manager().currentCards.front().Get();
        EXPECT_EQ(card->_lockPanel->activeSelf(), day < 5) << "day " << day;
        // The lock opens on day 5 itself: days 1 to 4 show the panel and refuse the click.
        EXPECT_EQ(shop.Widget("Card.ChainSaw")["interactable"], day >= 5) << "day " << day;
    }
}

TEST(Shop, TheCountStaysBetweenOneAndTheMostThatCanBeTraded) {
    Shop shop;
    shop.SetMoney(300);
    shop.Offer({{"Hay", 60, 3}});
    shop.Open();
    // The quantity begins at 1, so one click down has to leave it there.
    shop.Run("click ShopManager.buyTabButton\nclick Card.Hay\nclick ShopManager.countDownButton\nframes 1");
    EXPECT_EQ(shop.ShopState()["countToTrade"], 1);
    // Three clicks up from 1 would reach 4, but the stock holds it at 3. The price follows the
    // held quantity: 3 x 60 = 180.
    shop.Run("click ShopManager.countUpButton\nclick ShopManager.countUpButton\nclick ShopManager.countUpButton\nframes 1");
    EXPECT_EQ(shop.ShopState()["countToTrade"], 3) << "the stock of 3 is the limit, not the 5 the balance buys";
    EXPECT_EQ(shop.ShopState()["priceN"], 180);
    EXPECT_EQ(shop.TextOf("ShopManager.priceNText"), "180");
}

TEST(Shop, EveryOpeningBeforeTheShopLessonRaisesTheFirstVisitAndRestartsAHeldClock) {
    for (bool lessonDone : {false, true}) {
        Shop shop({}, lessonDone);
        int visits = 0;
        hf::Subscription sub = ShopManager::onFirstVisit.Subscribe([&] { ++visits; });
        auto* clock = shop.Find<DayNightManager>();
        clock->isneedUpdate = false;  // as the day-2 stop at 21:00 leaves it
        shop.Open();
        // Before the lesson, the close button waits the lesson's few frames with the rest.
        shop.Run("frames 3\nclick UIManager.closeShop\nframes 1\nclick UIManager.shopButton\nframes 1");
        // The shop is opened twice. Before the lesson both openings raise the event, so opening
        // alone does not count as having done the lesson. Afterwards neither does.
        EXPECT_EQ(visits, lessonDone ? 0 : 2);
        // The clock was stopped by hand above. It runs again only if the lesson is still to come;
        // otherwise opening the shop leaves it stopped.
        EXPECT_EQ(clock->isneedUpdate, !lessonDone);
        EXPECT_EQ(shop.ShopState()["typeShopMenu"], "SellType") << "opens on the sell tab";
    }
}

TEST(Shop, TheZoneOffersTheShopWhileThePlayerIsInsideAndClosesAtMidnightFromDayFour) {
    Shop shop;
    int firstEnter = 0;
    hf::Subscription sub = ShopZone::onFirstEnter.Subscribe([&](int) { ++firstEnter; });
    shop.Run("teleport 20 0 -37 180\nrun 0.3");
    EXPECT_TRUE(shop.Visible("UIManager.shopButton"));
    EXPECT_EQ(shop.game->State()["ShopZone"]["isClientInside"], true);
    // Leaves the zone and comes back, which must not count as another first entry.
    shop.Run("teleport 20 0 -25\nrun 0.3\nteleport 20 0 -37 180\nrun 0.3");
    EXPECT_EQ(firstEnter, 1) << "once per scene load";
    shop.Run("teleport 20 0 -25\nrun 0.3");
    EXPECT_FALSE(shop.Visible("UIManager.shopButton"));

    for (int day = 2; day <= 5; ++day) {
        // The midnight event carries no day, so the day is set before it is raised. Midnight into
        // days 2 and 3 leaves the zone open, from day 4 it closes, and each morning event finds or
        // makes it open.
        DayNightManager::fullday = day;
        DayNightManager::onFullDay.Raise();
        EXPECT_EQ(shop.game->State()["ShopZone"]["open"], day <= 3) << "midnight into day " << day;
        DayNightManager::onDayIsCopmming.Raise(day);
        EXPECT_EQ(shop.game->State()["ShopZone"]["open"], true) << "morning of day " << day;
    }
    // The day is still 5, so this midnight closes the zone again after the last morning. The
    // player has been outside since before the loop and walks in only now.
    DayNightManager::onFullDay.Raise();
    shop.Run("teleport 20 0 -37 180\nrun 0.3");
    EXPECT_FALSE(shop.Visible("UIManager.shopButton")) << "a closed zone offers nothing";
}

TEST(Shop, AHelperTriggerOpensTheShopWindowWhenThePlayerWalksIn) {
    Shop shop;
    auto* helper = shop.Scene().CreateGameObject("HelperOpenShopWindow");
    // Stands away from the shop zone, so the window can only be opened by this trigger. The box is
    // 2 units wide around this point, reaching from 9 to 11 in x and from -31 to -29 in z, and the
    // player is put at its middle.
    helper->transform().localPosition = {10.f, 1.f, -30.f};
    auto* box = helper->AddComponent<hf::BoxCollider>();
    box->isTrigger = true;
    box->size = {2.f, 2.f, 2.f};
    // Set by hand, since an object made in code has no scene file to fill in this reference.
    helper->AddComponent<HelperOpenShopWindow>()->_uiManager = shop.Find<UIManager>();
    EXPECT_FALSE(shop.Visible("ShopManager.sellTabButton"));
    shop.Run("teleport 10 0 -30\nrun 0.2");
    EXPECT_TRUE(shop.Visible("ShopManager.sellTabButton"));
    EXPECT_EQ(shop.game->State()["Time"]["timeScale"], 0.0) << "the shop pauses the game";
}

TEST(Shop, DyingInTheZoneOrOnABedTakesItsButtonAwayEvenOnComingBack) {
    const struct {
        const char *at, *away, *button;
    } cases[] = {{"teleport 20 0 -37 180", "teleport 20 0 -25", "UIManager.shopButton"},
                 {"teleport -3 0 0 0", "teleport 2 0 -8", "UIManager.manageGardenButton"}};
    // The two places have a button each, one for the shop and one for the garden bed, and the same
    // rule has to hold for both.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Shop shop([](hf::MemoryPreferenceStore& s) { s.SetInt("progress", 1); });
        shop.Run(std::string(c.at) + "\nrun 0.3");
        EXPECT_TRUE(shop.Visible(c.button));
        // One hit of 1000 ends the player's life on the spot, while still inside the zone or on
        // the bed.
        PlayerHealth::onSetDamage.Raise(1000);
        shop.Run("run 0.5");
        EXPECT_FALSE(shop.Visible(c.button));
        // Stepping out and back in repeats the entry, which for a living player brings the button
        // up. The death therefore has to be remembered and not only clear the button once.
        shop.Run(std::string(c.away) + "\nrun 0.3\n" + c.at + "\nrun 0.3");
        EXPECT_FALSE(shop.Visible(c.button)) << "a dead player is offered nothing";
    }
}
