#pragma once
// The shop window. The sell tab lists the vegetables the player carries, the buy tab the day's
// offer of ammunition, weapons not yet owned and placeable objects, each with its stock; a card
// is selected, a quantity chosen, and so many or as many as possible are traded. The offer and
// the prices are rebuilt every morning. Opening it before the shop tutorial is done restarts a
// clock held on day 2.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "game/core/pool/Singleton.h"
#include "game/shop/Good.h"
#include "game/weapons/WeaponTypes.h"

#include <memory>
#include <vector>

namespace hf {
class Button;
class GameObject;
class Text;
}  // namespace hf
class Card;
class Line;
class ObjectDelivery;

class ShopManager final : public hf::Component, public SingleInstance<ShopManager> {
public:
    static constexpr int MaxStock = 19;  // drawn stocks run from 1 to this

    static inline hf::Event<> onFirstVisit{"ShopManager.onFirstVisit"};
    static inline hf::Event<WeaponName> onBuyAmmo{"ShopManager.onBuyAmmo"};
    static inline hf::Event<> onNotEnoughMoney{"ShopManager.onNotEnoughMoney"};
    static inline hf::Event<> onNotEnoughSpace{"ShopManager.onNotEnoughSpace"};
    static inline hf::Event<> onSellAllClick{"ShopManager.onSellAllClick"};
    static inline hf::Event<> onClearCards{"ShopManager.onClearCards"};
    static inline hf::Event<> onShowBuyMenu{"ShopManager.onShowBuyMenu"};
    static inline hf::Event<> onBuy{"ShopManager.onBuy"};

    using GoodPtr = std::shared_ptr<Good>;

    std::vector<GoodData> goodDatas;
    std::vector<Good> todayPrices;
    std::vector<const GoodData*> randomOfferData;
    std::vector<GoodPtr> randomOffer;
    std::vector<GoodPtr> playerGoods;
    std::vector<hf::Handle<Line>> lines;
    std::vector<hf::Handle<Card>> currentCards;
    int countOfCardInLine = 4;
    TypeShop typeShopMenu = TypeShop::None;
    GoodPtr currentGood;
    hf::Handle<Card> lastcard;
    int countToTrade = 0;
    int maxCountToTrade = 0;
    int priceN = 0;
    int priceAll = 0;
    ObjectDelivery* objects = nullptr;  // the farm's object slots, when there are any

    // Content references.
    hf::Handle<hf::Button> sellTabButton, buyTabButton;
    const hf::Template* line = nullptr;
    hf::Handle<hf::GameObject> hookLine;
    hf::Handle<hf::Button> buyNButton, sellNButton, buyAllButton, sellAllButton, countUpButton, countDownButton;
    hf::Handle<hf::Text> priceNText, priceAllText, countText, balanceText, titleText;
    hf::Handle<hf::GameObject> notEnoughMoneyNotice, notEnoughSpaceNotice, nothingToSellNotice, everythingBoughtNotice;

    void CreateRandomOffer();
    void ShowStore();
    void ShowSellMenu();
    void ShowBuyMenu();
    void ClickOnCard(Card* card);
    void CheckCountToTrade();
    void CountUp();
    void CountDown();
    void Sell();
    void SellAll();
    void Buy();
    void BuyAll();

    void Awake() override;
    void Start() override;

private:
    void OnDestroy() override;
    void NotInteractible();
    void InitGoodPanel(const std::vector<GoodPtr>& goods);
    void DestroyLines();
    void ClearCards();
    void RebuildPlayerGoods();
    void SetTradeButtons(bool sell);
    void SellCount(int n);
    // Delivers `units` of the selected good; false when nothing could be delivered.
    void Deliver(int units, bool objectsByUnits);
    void AfterDelivery();
    void ReinitLater();
    hf::Routine ReinitMenu();
    void ShowPrices();
    void ShowNotice(const hf::Handle<hf::GameObject>& notice, bool show);
    const Good* TodayPrice(const std::string& name) const;
    nlohmann::json DumpState() const;

    hf::RoutineId reinit_ = 0;
    std::vector<hf::Subscription> subs_;
    hf::DebugState state_;
};
