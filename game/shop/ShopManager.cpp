/*
 * Runs the shop window: it builds the day's offer, lists goods as rows of cards, and carries out
 * sales and purchases. CreateRandomOffer sets the prices first and then the offer; the tab methods
 * turn the offer or the player's crops into rows. Clicking a card makes its good the current one,
 * and the count buttons and trade methods work on that. Lists, cards and currentGood share the
 * same Good object, so a trade changes its count for all of them. When a good runs out, ReinitMenu
 * rebuilds the tab a frame later.
 */
#include "game/shop/ShopManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/clock/DayNightManager.h"
#include "game/core/SaveData.h"
#include "game/economy/MoneyManager.h"
#include "game/player/InventoryManager.h"
#include "game/player/ItemManager.h"
#include "game/player/Vegetable.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/shop/Card.h"
#include "game/shop/Line.h"
#include "game/shop/ObjectDelivery.h"
#include "game/ui/UIManager.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponManager.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {
constexpr float kRowHeight = 250.f;  // canvas units from one row to the next

// The comparison is case-sensitive, unlike the name match in Deliver, so a good spelled "radio"
// would draw a random stock.
bool IsSingleItem(const std::string& name) { return name == "Radio" || name == "ChainSaw" || name == "FlameThrower"; }

std::string Lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void SetText(const hf::Handle<hf::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->text = text;
}

void ShowButton(const hf::Handle<hf::Button>& b, bool show) {
    if (auto* button = b.Get()) button->gameObject().SetActive(show);
}

MoneyManager* Money() { return MoneyManager::Instance(); }

// The weapon a good selects, when it names one and there is an arsenal to find it in.
bool SelectedWeapon(const Good& g, WeaponName& out) {
    // Deliver uses WeaponManager::Instance() without a check of its own once this function has
    // returned true.
    if (!g.data || !WeaponManager::Instance()) return false;
    const std::optional<WeaponName> weapon = g.data->WeaponOf();
    if (!weapon) return false;
    out = *weapon;
    return true;
}
}  // namespace

void ShopManager::Awake() {
    // Only one manager can hold the instance; one that fails to claim it destroys its component
    // and registers no debug state.
    if (!Claim(this)) {
        hf::Destroy(this);
        return;
    }
    state_ = hf::DebugState("ShopManager", [this] { return DumpState(); });
}

void ShopManager::Start() {
    ShowNotice(nothingToSellNotice, false);
    ShowNotice(everythingBoughtNotice, false);
    ShowNotice(notEnoughMoneyNotice, false);
    ShowNotice(notEnoughSpaceNotice, false);
    subs_.push_back(onNotEnoughMoney.Subscribe([this] { ShowNotice(notEnoughMoneyNotice, true); }));
    subs_.push_back(onNotEnoughSpace.Subscribe([this] { ShowNotice(notEnoughSpaceNotice, true); }));
    subs_.push_back(MoneyManager::onMoneyChange.Subscribe([this](int balance, int) { SetText(balanceText, std::to_string(balance)); }));
    subs_.push_back(UIManager::onShowShop.Subscribe([this] { ShowStore(); }));
    subs_.push_back(DayNightManager::onDayIsCopmming.Subscribe([this](int) { CreateRandomOffer(); }));
    // Ties a button's click to a member function and keeps the subscription in subs_; a handle
    // with no button is passed over.
    auto wire = [this](const hf::Handle<hf::Button>& b, void (ShopManager::*action)()) {
        if (auto* button = b.Get()) subs_.push_back(button->onClick.Subscribe([this, action] { (this->*action)(); }));
    };
    wire(sellTabButton, &ShopManager::ShowSellMenu);
    wire(buyTabButton, &ShopManager::ShowBuyMenu);
    wire(countUpButton, &ShopManager::CountUp);
    wire(countDownButton, &ShopManager::CountDown);
    wire(sellNButton, &ShopManager::Sell);
    wire(sellAllButton, &ShopManager::SellAll);
    wire(buyNButton, &ShopManager::Buy);
    wire(buyAllButton, &ShopManager::BuyAll);
    // currentCards is filled only here, from the cards' own announcements, so this subscription
    // must exist before the first panel is built.
    subs_.push_back(Card::onInitCard.Subscribe([this](Card* c) { currentCards.emplace_back(c); }));
    subs_.push_back(Card::onClickCard.Subscribe([this](Card* c) { ClickOnCard(c); }));
    if (auto* money = Money()) SetText(balanceText, std::to_string(money->GetMoneyCount()));
    // Makes an offer available from the start; later ones replace it when DayNightManager
    // announces a day.
    CreateRandomOffer();
    SetText(titleText, "");
    NotInteractible();
}

void ShopManager::OnDestroy() {
    // The callbacks capture this, so they are dropped before the manager goes away.
    subs_.clear();
    currentCards.clear();
    Release(this);
}

// The pointer leads into todayPrices and is invalid once CreateRandomOffer rebuilds that list.
// Among entries with equal names the first is returned.
const Good* ShopManager::TodayPrice(const std::string& name) const {
    for (const Good& g : todayPrices)
        if (g.name == name) return &g;
    return nullptr;
}

void ShopManager::CreateRandomOffer() {
    todayPrices.clear();
    // Prices come first because the offer below looks them up by name. Crops get a price here too,
    // which RebuildPlayerGoods needs, though they are left out of the offer.
    for (const GoodData& d : goodDatas) todayPrices.emplace_back(d);
    randomOfferData.clear();
    for (const GoodData& d : goodDatas)
        if (d.typegood != Typegood::Vegetables) randomOfferData.push_back(&d);
    randomOffer.clear();
    for (const GoodData* d : randomOfferData) {
        const Good* today = TodayPrice(d->nameGoods);
        const int price = today ? today->price : 0;
        // A weapon keeps this single unit; the cases for ammunition and objects set their own
        // stock.
        int stock = 1;
        switch (d->typegood) {
            case Typegood::Ammo: stock = hf::Random::Range(1, MaxStock + 1); break;
            case Typegood::Weapon: {
                // Owned as of the last save: the store holds the weapon's name.
                const bool named = d->nameGoods.find('_') != std::string::npos;
                // This continue belongs to the loop, not the switch, so the good is left out of
                // the offer altogether.
                if (!named || SaveData::GetInt(d->Stem(), 0) == 1) continue;
                break;
            }
            case Typegood::Interactible: stock = IsSingleItem(d->nameGoods) ? 1 : hf::Random::Range(1, MaxStock + 1); break;
            case Typegood::Vegetables: continue;
        }
        randomOffer.push_back(std::make_shared<Good>(*d, price, stock));
    }
}

void ShopManager::ShowStore() {
    if (!SaveData::Has("educationshop")) {
        hf::Log::Info("FirstVisitFalse");
        onFirstVisit.Raise();
    }
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onCheckShop.Raise();
    if (auto* money = Money()) SetText(balanceText, std::to_string(money->GetMoneyCount()));
    // ShowSellMenu returns early if its tab is already current. Resetting the type makes it
    // rebuild the rows on each opening, so crops gathered since the last visit appear.
    typeShopMenu = TypeShop::None;
    ShowSellMenu();
}

void ShopManager::ClearCards() {
    currentCards.clear();
    onClearCards.Raise();
}

void ShopManager::ShowNotice(const hf::Handle<hf::GameObject>& notice, bool show) {
    auto* n = notice.Get();
    if (!n) return;
    // Off first, so a self-hiding notice told again stays up its full time from now.
    if (show) n->SetActive(false);
    n->SetActive(show);
}

void ShopManager::SetTradeButtons(bool sell) {
    ShowButton(sellNButton, sell);
    ShowButton(sellAllButton, sell);
    ShowButton(buyNButton, !sell);
    ShowButton(buyAllButton, !sell);
}

void ShopManager::RebuildPlayerGoods() {
    playerGoods.clear();
    auto* items = ItemManager::Instance();
    if (!items) return;
    for (auto& v : items->vegetables) {
        if (!v || v->count <= 0) continue;
        // The crop is matched to its catalogue entry by exact name. The new Good holds a copy of
        // the count, which is why SellCount has to lower both the player's store and the Good.
        for (const GoodData& d : goodDatas)
            if (d.nameGoods == EnumName(v->type)) {
                const Good* today = TodayPrice(d.nameGoods);
                playerGoods.push_back(std::make_shared<Good>(d, today ? today->price : 0, v->count));
            }
    }
}

void ShopManager::ShowSellMenu() {
    SetText(titleText, "");
    ClearCards();
    ShowNotice(everythingBoughtNotice, false);
    if (typeShopMenu == TypeShop::SellType) return;
    // The selection is dropped along with the rows, so no card or good from the previous tab can
    // be traded on this one.
    NotInteractible();
    currentGood.reset();
    DestroyLines();
    typeShopMenu = TypeShop::SellType;
    SetTradeButtons(true);
    RebuildPlayerGoods();
    InitGoodPanel(playerGoods);
    ShowNotice(nothingToSellNotice, playerGoods.empty());
}

void ShopManager::ShowBuyMenu() {
    SetText(titleText, "");
    ClearCards();
    onShowBuyMenu.Raise();
    ShowNotice(nothingToSellNotice, false);
    if (typeShopMenu == TypeShop::BuyType) return;
    NotInteractible();
    currentGood.reset();
    DestroyLines();
    typeShopMenu = TypeShop::BuyType;
    SetTradeButtons(false);
    // The offer is shown as it stands, not drawn again, so units bought earlier stay gone until
    // CreateRandomOffer next runs.
    InitGoodPanel(randomOffer);
    ShowNotice(everythingBoughtNotice, randomOffer.empty());
}

void ShopManager::DestroyLines() {
    // Hidden at once: the rows go at the end of the frame, and a rebuilt card takes the same id.
    for (auto& l : lines)
        if (l) {
            l->gameObject().SetActive(false);
            hf::Destroy(&l->gameObject());
        }
    lines.clear();
}

void ShopManager::InitGoodPanel(const std::vector<GoodPtr>& goods) {
    auto* hook = hookLine.Get();
    if (!hook || !line) return;
    const std::size_t perRow = static_cast<std::size_t>(countOfCardInLine);
    // Rounds up to whole rows: 5 goods at 4 per row give (5 + 3) / 4 = 2 rows, the second with 3
    // placeholders. countOfCardInLine must be above zero, or this divides by zero.
    const std::size_t rows = (goods.size() + perRow - 1) / perRow;
    std::size_t next = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        auto* o = hf::Resources::Instantiate(*line, hook->scene(), &hook->transform());
        // The half row puts y at the row's middle: -125 for the first row, -375 for the second.
        if (auto* w = o->GetComponent<hf::Widget>()) w->layout.anchoredPosition.y = -kRowHeight * (static_cast<float>(r) + 0.5f);
        auto* row = o->GetComponent<Line>();
        if (!row) continue;
        // Must come before cards are added, because Line uses maxcapacity both to refuse extra
        // cards and to centre the places.
        row->maxcapacity = countOfCardInLine;
        lines.emplace_back(row);
        for (int place = 0; place < countOfCardInLine; ++place) {
            if (next < goods.size()) row->AddCard(goods[next++]);
            else row->AddEmpty();
        }
    }
    // The scroll view shows as many rows as there are.
    if (auto* content = hook->GetComponent<hf::Widget>()) content->layout.sizeDelta.y = kRowHeight * static_cast<float>(rows);
}

// Clears the selected card, the totals and their labels, and disables the trade and count buttons.
// currentGood is left alone, so callers that end a selection reset it themselves.
void ShopManager::NotInteractible() {
    if (auto* c = lastcard.Get()) c->Mark(false);
    lastcard = nullptr;
    maxCountToTrade = priceAll = priceN = 0;
    SetText(priceAllText, "");
    SetText(priceNText, "");
    SetText(countText, "");
    for (auto* b : {&buyNButton, &sellNButton, &buyAllButton, &sellAllButton, &countUpButton, &countDownButton})
        if (auto* button = b->Get()) button->interactable = false;
}

void ShopManager::ClickOnCard(Card* card) {
    // A second click on the selected card changes nothing, so the chosen count survives it.
    if (!card || lastcard.Get() == card || !card->good) return;
    if (auto* previous = lastcard.Get()) previous->Mark(false);
    lastcard = card;
    for (auto* b : {&buyNButton, &sellNButton, &buyAllButton, &sellAllButton, &countUpButton, &countDownButton})
        if (auto* button = b->Get()) button->interactable = true;
    countToTrade = 1;
    SetText(countText, "1");
    // This shares the card's Good instead of copying it, so a trade lowers the count in the list
    // the card was built from.
    currentGood = card->good;
    priceN = currentGood->price;
    SetText(priceNText, std::to_string(priceN));
    SetText(titleText, currentGood->nameForTitle);
    // Needs lastcard and currentGood already set, as it returns at once without them; it works out
    // the largest count and its price.
    CheckCountToTrade();
    card->Mark(true);
}

void ShopManager::ShowPrices() {
    SetText(priceNText, std::to_string(priceN));
    SetText(countText, std::to_string(countToTrade));
}

// Buying is limited by both balance and stock, selling by the count carried. With a price of 40,
// money for 3 and a stock of 5, maxCountToTrade is 3 and priceAll 120. It has to run again after
// each trade, since both limits may have moved.
void ShopManager::CheckCountToTrade() {
    if (!lastcard || !currentGood) return;
    const int price = currentGood->price;
    if (typeShopMenu == TypeShop::BuyType) {
        const int affordable = Money() ? Money()->HowManyCanBuy(price) : 0;
        maxCountToTrade = std::min(affordable, currentGood->count);
    } else {
        maxCountToTrade = currentGood->count;
    }
    priceAll = maxCountToTrade * price;
    SetText(priceAllText, std::to_string(priceAll));
    // If 4 units were chosen and only 2 are left, the choice drops to 2 and its price is worked
    // out anew.
    if (currentGood->count < countToTrade) {
        countToTrade = currentGood->count;
        priceN = price * countToTrade;
        ShowPrices();
    }
}

void ShopManager::CountUp() {
    if (!currentGood || !lastcard) return;
    if (countToTrade < maxCountToTrade) ++countToTrade;
    // The price is computed from the count each time, not added to, so it stays right when the
    // count is already at its limit.
    priceN = currentGood->price * countToTrade;
    ShowPrices();
}

void ShopManager::CountDown() {
    if (!currentGood || !lastcard) return;
    if (countToTrade > 1) --countToTrade;
    priceN = currentGood->price * countToTrade;
    ShowPrices();
}

// Every check comes before the first change, so a good that is no crop, or a count of zero, alters
// nothing.
void ShopManager::SellCount(int n) {
    auto* items = ItemManager::Instance();
    if (!items || !currentGood || currentGood->typegood != Typegood::Vegetables) return;
    const auto crop = ParseVegetablesType(currentGood->name);
    if (!crop || n <= 0) return;
    // The store is passed the change in count, so a sale is negative: selling 3 at a price of 12
    // passes -3 and adds 36 to the balance.
    items->SellItem(*crop, -n);
    if (auto* money = Money()) money->AddMoney(n * currentGood->price);
    currentGood->count -= n;
    if (auto* c = lastcard.Get()) c->SetCount(currentGood->count);
}

void ShopManager::Sell() {
    if (!currentGood || !lastcard) return;
    SellCount(countToTrade);
    // Only a sold-out good needs the rows rebuilt; otherwise the card stays selected and the check
    // below fits the chosen count to what is left.
    if (currentGood && currentGood->count <= 0) ReinitLater();
    CheckCountToTrade();
}

void ShopManager::SellAll() {
    if (!currentGood || !lastcard) return;
    onSellAllClick.Raise();
    // maxCountToTrade is the value from the last CheckCountToTrade, which on the sell tab is the
    // full count carried.
    SellCount(maxCountToTrade);
    ReinitLater();
    CheckCountToTrade();
}

// Callers make sure currentGood is set. Money is spent and stock lowered only after a matching
// weapon or a free slot is found, so a purchase that cannot be delivered costs nothing. The
// reference g stays valid after AfterDelivery, because currentGood is not reset before the next
// frame.
void ShopManager::Deliver(int units, bool objectsByUnits) {
    Good& g = *currentGood;
    auto* money = Money();
    switch (g.typegood) {
        case Typegood::Ammo: {
            WeaponName weapon{};
            if (!SelectedWeapon(g, weapon)) break;
            for (auto& w : WeaponManager::Instance()->weapons) {
                if (!w || w->Name() != weapon) continue;
                onBuyAmmo.Raise(weapon);
                // Units are packs here: 3 packs of 24 rounds hand over 72 rounds, while price and
                // stock count 3.
                InventoryManager::onTakeAmmo.Raise(weapon, units * g.unitsPerPurchase);
                if (money) money->SpendMoney(units * g.price);
                g.count -= units;
                AfterDelivery();
            }
            break;
        }
        case Typegood::Weapon: {
            WeaponName weapon{};
            if (!SelectedWeapon(g, weapon)) break;
            for (auto& w : WeaponManager::Instance()->weapons) {
                if (!w || w->Name() != weapon) continue;
                if (auto* hub = AnalyticsEventsManager::Instance()) hub->onBuyWeapon.Raise(std::string(EnumName(weapon)));
                // One weapon is sold per purchase whatever units says; unitsPerPurchase is only
                // the amount passed along with it.
                InventoryManager::onTakeWeapon.Raise(weapon, g.unitsPerPurchase);
                if (money) money->SpendMoney(g.price);
                g.count -= 1;
                AfterDelivery();
                break;
            }
            break;
        }
        case Typegood::Interactible: {
            if (!objects) break;
            const int n = objectsByUnits ? units : 1;
            for (TypeInteractible kind : objects->Kinds()) {
                if (!EqualsIgnoreCase(EnumName(kind), g.name)) continue;
                // Without a slot the player gets the notice, and neither money nor stock changes.
                if (!objects->IsHasSlotWhenTryBut(kind)) {
                    onNotEnoughSpace.Raise();
                    continue;
                }
                if (auto* hub = AnalyticsEventsManager::Instance()) hub->onBuyObject.Raise(Lower(g.name));
                objects->SpawnGood(kind, n * g.unitsPerPurchase);
                if (money) money->SpendMoney(n * g.price);
                g.count -= n;
                AfterDelivery();
            }
            break;
        }
        case Typegood::Vegetables: break;
    }
}

void ShopManager::AfterDelivery() {
    if (!currentGood) return;
    if (auto* c = lastcard.Get()) c->SetCount(currentGood->count);
    if (currentGood->count > 0) return;
    // Shared pointers compare by address, so this removes exactly the Good that was bought, even
    // if another has the same name. currentGood still keeps it alive until the rebuild.
    std::erase(randomOffer, currentGood);
    ReinitLater();
}

void ShopManager::Buy() {
    if (!currentGood || !lastcard) return;
    auto* money = Money();
    // A missing MoneyManager is treated like an empty purse, so nothing is handed out free.
    if (money && money->IsEnough(countToTrade * currentGood->price)) {
        onBuy.Raise();
        if (currentGood->count > 0) Deliver(countToTrade, false);
    } else {
        onNotEnoughMoney.Raise();
    }
    CheckCountToTrade();
}

void ShopManager::BuyAll() {
    if (!currentGood || !lastcard) return;
    auto* money = Money();
    // If the player cannot afford a single unit, maxCountToTrade and priceAll are both 0. The test
    // for a positive total turns that case into the money notice instead of a purchase of nothing.
    if (money && priceAll > 0 && money->IsEnough(priceAll)) {
        if (currentGood->count > 0) Deliver(maxCountToTrade, true);
    } else {
        onNotEnoughMoney.Raise();
    }
    CheckCountToTrade();
}

void ShopManager::ReinitLater() {
    // reinit_ is non-zero while a rebuild is pending, so several requests within a frame lead to
    // one rebuild.
    if (reinit_) return;
    reinit_ = StartRoutine(ReinitMenu());
}

hf::Routine ShopManager::ReinitMenu() {
    // The wait lets the trade that asked for the rebuild finish first; it still uses currentGood
    // and lastcard after the request.
    co_await hf::NextFrame();
    // Cleared once the wait is over, so that a later trade can ask for a new rebuild.
    reinit_ = 0;
    NotInteractible();
    SetText(titleText, "");
    DestroyLines();
    // Has to come before InitGoodPanel: new cards are appended to currentCards, and clearing
    // afterwards would lose them.
    ClearCards();
    currentGood.reset();
    if (typeShopMenu == TypeShop::BuyType) {
        InitGoodPanel(randomOffer);
        ShowNotice(everythingBoughtNotice, randomOffer.empty());
    } else if (typeShopMenu == TypeShop::SellType) {
        RebuildPlayerGoods();
        InitGoodPanel(playerGoods);
        ShowNotice(nothingToSellNotice, playerGoods.empty());
        // Selects the last card that announced itself, so selling can go on without another click;
        // with no cards, nothing is selected.
        if (!currentCards.empty()) ClickOnCard(currentCards.back().Get());
    }
}

nlohmann::json ShopManager::DumpState() const {
    auto list = [](const std::vector<GoodPtr>& goods) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& g : goods)
            out.push_back({{"name", g->name}, {"price", g->price}, {"count", g->count}, {"kind", EnumName(g->typegood)}});
        return out;
    };
    // Tests the whole hierarchy, so a notice that is switched on inside a hidden window is not
    // reported.
    auto shown = [](const hf::Handle<hf::GameObject>& o) { return o && o->activeInHierarchy(); };
    nlohmann::json notices = nlohmann::json::array();
    if (shown(notEnoughMoneyNotice)) notices.push_back("notEnoughMoney");
    if (shown(notEnoughSpaceNotice)) notices.push_back("notEnoughSpace");
    if (shown(nothingToSellNotice)) notices.push_back("nothingToSell");
    if (shown(everythingBoughtNotice)) notices.push_back("everythingBought");
    return {{"typeShopMenu", EnumName(typeShopMenu)},
            {"randomOffer", list(randomOffer)},
            {"playerGoods", list(playerGoods)},
            {"currentGood", currentGood ? nlohmann::json(currentGood->name) : nlohmann::json()},
            {"countToTrade", countToTrade},
            {"maxCountToTrade", maxCountToTrade},
            {"priceN", priceN},
            {"priceAll", priceAll},
            {"notices", notices}};
}
