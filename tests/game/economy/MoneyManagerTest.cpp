/*
 * Checks the player's balance from earning and spending to saving, coins and the ad button. Most
 * tests use Bank, a small scene holding just what the manager needs, and record two events: each
 * balance change with its amount, and each earning. A coin raises an event when it is taken, and
 * the manager answers by paying and by placing a free effect where the coin lay. The last tests
 * run the full farm through text commands to check the starting money, the developer commands and
 * the stored balance after a relaunch.
 */
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleBurst.h"
#include "engine/services/AdService.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/core/CreativeManager.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/economy/MoneyItem.h"
#include "game/economy/MoneyManager.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
// Stands in for the outline; only its enabled flag matters.
struct Highlight final : hf::Component {};

// A farm with only what money needs: the manager, the settings holder, two coin effects and
// the ad button.
struct Bank {
    // First in the struct, so it is destroyed last and outlives the runtime whose components save
    // into it.
    hf::MemoryPreferenceStore store;
    hf::Runtime rt;
    std::vector<std::pair<int, int>> changes;
    std::vector<int> earned;
    // This event belongs to the class, so it can be subscribed before a manager exists and also
    // records the announcement made at the start.
    hf::Subscription changeSub = MoneyManager::onMoneyChange.Subscribe([this](int b, int c) { changes.emplace_back(b, c); });
    // onEarnMoney belongs to the manager object, so this is filled in only after the scene has
    // been built.
    hf::Subscription earnSub;
    hf::Button* adButton = nullptr;
    Bank() {
        SaveData::Use(store);
        rt.scenes().Register("Farm", {[this](hf::Scene& s) {
                                 s.CreateGameObject("CreativeManager")->AddComponent<Managers::CreativeManager>();
                                 auto* money = s.CreateGameObject("MoneyManager")->AddComponent<MoneyManager>();
                                 money->audio = money->gameObject().AddComponent<hf::AudioSource>();
                                 for (const char* name : {"CoinEffect1", "CoinEffect2"}) {
                                     auto* effect = s.CreateGameObject(name);
                                     // An inactive effect counts as free, so both start switched
                                     // off.
                                     effect->SetActive(false);
                                     money->takemoneyEffect.emplace_back(effect);
                                 }
                                 adButton = s.CreateGameObject("AdButton")->AddComponent<hf::Button>();
                                 money->getMoneyAdsButton = adButton;
                             }});
        rt.scenes().LoadScene("Farm");
        Frames(2);  // built at the end of the first, started in the second
        earnSub = Money().onEarnMoney.Subscribe([this](int amount) { earned.push_back(amount); });
        // Drops what was announced at the start, so that each test sees only its own changes.
        changes.clear();
    }
    // Readiness is shared by the process, and one test turns it off; this brings it back for the
    // next test even when a check has failed.
    ~Bank() { hf::AdService::SetReady(true); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(1.f / 60.f);
    }
    MoneyManager& Money() { return *MoneyManager::Instance(); }
    MoneyItem* Coin(int amount, glm::vec3 at) {
        auto* o = rt.scenes().ActiveScene()->CreateGameObject("Coin");
        o->transform().localPosition = at;
        auto* coin = o->AddComponent<MoneyItem>();
        coin->Setup(amount);
        return coin;
    }
    // The flag lets the search find effects that are switched off, as free ones are.
    hf::GameObject* Effect(int i) { return rt.scenes().ActiveScene()->Find(i == 0 ? "CoinEffect1" : "CoinEffect2", true); }
};
}  // namespace

TEST(MoneyManager, EarningAndSpendingTellEveryChangeAndSpendingDoesNotCheck) {
    Bank bank;
    auto& money = bank.Money();
    money.AddMoney(0);
    money.AddMoney(150);
    money.SpendMoney(2500);
    EXPECT_EQ(money.GetMoneyCount(), -350);
    // 2000 + 0 = 2000, then + 150 = 2150, then - 2500 = -350. Spending is reported as a negative
    // amount, and nothing stops the balance from going below 0.
    EXPECT_EQ(bank.changes, (std::vector<std::pair<int, int>>{{2000, 0}, {2150, 150}, {-350, -2500}}));
    EXPECT_EQ(bank.earned, (std::vector<int>{0, 150})) << "an addition of 0 is still an earning";
}

TEST(MoneyManager, EarningAndSpendingPlayTheirOwnCoinSoundEvenForNothing) {
    hf::AudioSystem audio(hf::AudioOutput::Headless);
    Bank bank;
    bank.rt.AddSystem(&audio);
    // Told apart by their lengths.
    const auto tone = [](float seconds) {
        // The returned function makes seconds times rate samples, so the length in seconds is the
        // same at any sample rate.
        return [seconds](int rate) { return std::vector<float>(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 0.5f); };
    };
    bank.rt.services().BindSingle(std::make_shared<hf::AudioLibrary>(
        std::vector<hf::AudioRecipe>{{MoneyManager::TakeClip, tone(0.2f)}, {MoneyManager::SpendClip, tone(0.6f)}}));
    const hf::AudioSource* source = bank.Money().audio.Get();
    struct {
        bool spend;
        int amount;
        float clipLength;
    } cases[] = {{false, 0, 0.2f}, {true, 0, 0.6f}, {false, 40, 0.2f}, {true, 40, 0.6f}};
    for (auto c : cases) {
        // The clip of the previous case must have ended, or it could be mistaken for this one.
        ASSERT_FALSE(source->isPlaying());
        c.spend ? bank.Money().SpendMoney(c.amount) : bank.Money().AddMoney(c.amount);
        // Checks three frames before and three after the clip's end. For 0.2 seconds that is frame
        // 12 - 3 = 9, still playing, and then 9 + 6 = 15, silent. For 0.6 seconds it is 33 and 39,
        // so the wrong clip would fail one of the two checks.
        bank.Frames(static_cast<int>(c.clipLength * 60.f) - 3);
        EXPECT_TRUE(source->isPlaying()) << "spend " << c.spend << ", amount " << c.amount;
        bank.Frames(6);
        EXPECT_FALSE(source->isPlaying()) << "spend " << c.spend << ", amount " << c.amount;
    }
}

TEST(MoneyManager, HowManyCanBuyTruncatesAndAFreePriceBuysNothing) {
    Bank bank;
    auto& money = bank.Money();
    struct {
        int balance, price, want;
    } cases[] = {{1000, 300, 3}, {1000, 0, 0}, {1000, 1000, 1}, {999, 1000, 0}, {-700, 300, -2}, {1000, -300, -3}};
    hf::CaptureLogSink log;
    for (auto c : cases) {
        money.moneycount = c.balance;
        EXPECT_EQ(money.HowManyCanBuy(c.price), c.want) << c.balance << " / " << c.price;
        // A balance equal to the price is enough, as with 1000 and 1000.
        EXPECT_EQ(money.IsEnough(c.price), c.balance >= c.price);
    }
    EXPECT_EQ(log.lines.at(0).text, "300") << "the price is logged";
}

TEST(MoneyManager, ACoinTakenTwicePaysOnceAndShowsOneFreeEffectWhereItLay) {
    Bank bank;
    MoneyItem* coin = bank.Coin(75, {4.f, 0.f, -2.f});
    int takes = 0;
    hf::Subscription s = MoneyItem::onTakeMoney.Subscribe([&](glm::vec3, int) { ++takes; });
    hf::Handle<MoneyItem> coinHandle(coin);
    coin->TakeItem(true);
    // The coin still exists until the frame ends, so this second call reaches a live object and
    // has to be ignored.
    coin->TakeItem(false);
    EXPECT_EQ(takes, 1);
    EXPECT_EQ(bank.Money().moneycount, 2075);
    EXPECT_EQ(bank.earned, (std::vector<int>{75}));
    EXPECT_TRUE(bank.Effect(0)->activeSelf());
    // The effect is moved to where the coin lay before it is seen.
    EXPECT_EQ(bank.Effect(0)->transform().position(), glm::vec3(4.f, 0.f, -2.f));
    EXPECT_FALSE(bank.Effect(1)->activeSelf());
    bank.Frames(1);
    EXPECT_FALSE(coinHandle) << "the coin's object is gone";

    // The first effect is still running after one frame, so this coin gets the second; the coin
    // after it finds none free. Both still pay: 2075 + 5 + 5 = 2085.
    bank.Coin(5, {1.f, 0.f, 1.f})->TakeItem(true);
    EXPECT_TRUE(bank.Effect(1)->activeSelf());
    bank.Coin(5, {9.f, 0.f, 9.f})->TakeItem(true);
    EXPECT_EQ(bank.Money().moneycount, 2085) << "with every effect busy the money still comes";
    // A busy effect is not pulled away to the newest coin.
    EXPECT_EQ(bank.Effect(0)->transform().position(), glm::vec3(4.f, 0.f, -2.f));
}

TEST(MoneyItem, IndicateSwitchesTheHighlightAndDropDoesNothing) {
    Bank bank;
    MoneyItem* coin = bank.Coin(10, {});
    auto* highlight = coin->gameObject().AddComponent<Highlight>();
    // Starts switched off, so that Indicate has something to change.
    highlight->SetEnabled(false);
    coin->outline = highlight;
    // Called through the interface, as code that knows only IItem would do.
    IItem& item = *coin;
    item.Indicate();
    EXPECT_TRUE(highlight->enabled());
    item.StopIndicate();
    EXPECT_FALSE(highlight->enabled());
    item.DropItem();
    EXPECT_EQ(bank.Money().moneycount, 2000);
    EXPECT_FALSE(coin->first);
}

TEST(MoneyManager, TheAdButtonPaysAtOnceOnlyWhenAnAdIsReadyAndAdsAreAllowed) {
    struct {
        bool adsAllowed, ready;
        int want;
        int shown;
    } cases[] = {{true, true, 3000, 1}, {true, false, 2000, 0}, {false, true, 2000, 0}};
    for (auto c : cases) {
        Bank bank;
        int shown = 0;
        hf::Subscription s = hf::AdService::onAdEvent.Subscribe([&](hf::AdKind kind, hf::AdEvent e) {
            // The comparison adds 1 for a rewarded ad that was shown and 0 for other events.
            shown += kind == hf::AdKind::Rewarded && e == hf::AdEvent::Shown;
        });
        Managers::CreativeManager::Instance()->HandleAdState(c.adsAllowed);
        hf::AdService::SetReady(c.ready);
        hf::CaptureLogSink log;
        EXPECT_TRUE(bank.adButton->Click());
        EXPECT_EQ(bank.Money().moneycount, c.want) << c.adsAllowed << c.ready;
        EXPECT_EQ(shown, c.shown) << c.adsAllowed << c.ready;
        // The log line appears only with ads allowed and none ready. With ads not allowed it is
        // absent.
        EXPECT_EQ(log.Contains("AdService: no rewarded ad is ready"), c.adsAllowed && !c.ready)
            << "the show request is made even when nothing is ready";
    }
}

TEST(MoneyManager, SavesLoadsAndDeletesMoney) {
    Bank bank;
    bank.Money().AddMoney(345);
    SaveManager::Save();
    EXPECT_EQ(bank.store.GetInt("money"), 2345);
    // Puts a number in the store that differs from the balance, so a 10 afterwards can only have
    // come from loading.
    bank.store.SetInt("money", 10);
    SaveManager::onLoad.Raise();
    EXPECT_EQ(bank.Money().moneycount, 10);
    // Loading announces the new balance with an amount of 0, since nothing was earned or spent.
    EXPECT_EQ(bank.changes.back(), std::make_pair(10, 0));
    SaveManager::DeleteAllForNewGame();
    EXPECT_FALSE(bank.store.Has("money"));
    // This raises the load event again with the key gone, and the balance becomes 0, not the 2000
    // of a new game.
    SaveManager::onLoad.Raise();
    EXPECT_EQ(bank.Money().moneycount, 0) << "an absent key reads as 0";
}

TEST(MoneyManager, ASecondManagerInTheSceneLeavesTheFirstInCharge) {
    Bank bank;
    MoneyManager* first = MoneyManager::Instance();
    first->AddMoney(1);
    auto* second = bank.rt.scenes().ActiveScene()->CreateGameObject("Another")->AddComponent<MoneyManager>();
    // The handle shows whether the second manager was destroyed without touching its memory.
    hf::Handle<MoneyManager> secondHandle(second);
    bank.changes.clear();
    bank.Frames(2);
    EXPECT_EQ(MoneyManager::Instance(), first);
    EXPECT_EQ(first->moneycount, 2001);
    EXPECT_FALSE(secondHandle);
    EXPECT_TRUE(bank.changes.empty()) << "the copy announced nothing";
    bank.Coin(5, {})->TakeItem(true);
    // 2001 + 5 = 2006: the coin was paid for once, by the first manager.
    EXPECT_EQ(first->moneycount, 2006) << "one manager pays each coin";
}

namespace {
// Not a frame run yet: each test starts the farm itself, the first with its trace on.
struct Farm : gametest::Farm {
    Farm() : gametest::Farm({}, "") {}
    int Money() { return State()["MoneyManager"]["moneycount"]; }
};
}  // namespace

TEST(MoneyManager, ANewFarmStartsWith2000AndTellsTheHud) {
    Farm farm;
    // The trace is switched on before the first frame, so the announcement made at the start is
    // among the reported events.
    auto lines = farm.game->Run("trace on\nframes 8");
    std::vector<nlohmann::json> changes;
    for (auto& l : GameHarness::OfType(lines, "event"))
        if (l["name"] == "MoneyManager.onMoneyChange") changes.push_back(l["args"]);
    EXPECT_EQ(changes, (std::vector<nlohmann::json>{{2000, 0}}));
    EXPECT_EQ(farm.Money(), 2000);
}

TEST(MoneyManager, TheFarmShowsACoinEffectWhereACoinIsTakenAndFreesItAgain) {
    Farm farm;
    farm.game->Run("frames 8");
    const MoneyManager* money = MoneyManager::Instance();
    ASSERT_NE(money, nullptr);
    ASSERT_GE(money->takemoneyEffect.size(), 2u);
    for (const auto& h : money->takemoneyEffect) EXPECT_FALSE(h.Get()->activeSelf()) << "free until a coin is taken";
    // The event is raised without a coin object: its position and amount are enough for the
    // manager to pay and to show an effect.
    MoneyItem::onTakeMoney.Raise({3.f, 0.5f, -4.f}, 25);
    const hf::GameObject* effect = money->takemoneyEffect[0].Get();
    ASSERT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->transform().position(), glm::vec3(3.f, 0.5f, -4.f));
    const auto* burst = effect->GetComponent<hf::ParticleBurst>();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(farm.Money(), 2025);
    // Two seconds are enough for the burst to end, after which the effect is switched off and can
    // be used again.
    farm.game->Run("run 2");
    EXPECT_FALSE(effect->activeSelf()) << "back in the pool";
}

TEST(MoneyManager, DeveloperCommandsGrantMoneyInTheRunningGame) {
    Farm farm;
    farm.game->Run("frames 8");
    auto lines = farm.game->Run("command MoneyManager.AdMoney\ncommand Managers.CreativeManager.GetMoney");
    EXPECT_TRUE(GameHarness::OfType(lines, "error").empty()) << farm.game->Output();
    // Starting from 2000, AdMoney adds 10000 and GetMoney adds 1000.
    EXPECT_EQ(farm.Money(), 13000);
    // An argument the command does not take is reported as one error, and no money is added.
    lines = farm.game->Run("command MoneyManager.AdMoney 5");
    EXPECT_EQ(GameHarness::OfType(lines, "error").size(), 1u);
    EXPECT_EQ(farm.Money(), 13000);
}

TEST(MoneyManager, ASavedBalanceReplacesTheNewGameMoneyOnTheNextLaunch) {
    Farm farm;
    farm.game->Run("frames 8\ncommand MoneyManager.AdMoney\ncommand SaveManager.SaveContext");
    EXPECT_EQ(farm.store.GetInt("money"), 12000);
    // The relaunched game reads the stored 12000; had it begun as a new game, the balance would be
    // 2000.
    farm.game->Run("relaunch\nrun 2");
    EXPECT_EQ(farm.Money(), 12000);
}
