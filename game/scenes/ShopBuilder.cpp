/*
 * Builds the farm's shop out of the content and the level and HUD already in the scene. Build
 * makes the ShopManager, then the window, whose widgets are stored in the manager's fields, then
 * the zone with its sign, and last the HUD button. Cards and rows are not made here but described
 * as templates, registered under a path on first use, from which the goods list can be filled. The
 * UIManager and the level are optional: the parts that depend on them are left out when they are
 * absent. The zone reaches the HUD button through an event, not through a direct reference.
 */
#include "game/scenes/ShopBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/PrimitivePart.h"
#include "game/level/FarmLevel.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/SceneLinks.h"
#include "game/shop/Card.h"
#include "game/shop/Line.h"
#include "game/shop/ShopButton.h"
#include "game/shop/ShopButtonsUtilit.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopZone.h"
#include "game/ui/HiderRealTime.h"
#include "game/ui/UIManager.h"
#include "game/ui/WidgetBuilders.h"

#include <string>

namespace ShopBuilder {
namespace {

constexpr int kWindowSortOrder = 40;  // over the HUD, under the game-over window
constexpr glm::vec2 kCardSize{220.f, 230.f};
const hf::Color kWood{0.3f, 0.22f, 0.15f, 1.f};
const hf::Color kGold{1.f, 0.85f, 0.3f, 1.f};
const hf::Color kWarning{1.f, 0.38f, 0.3f, 1.f};

hf::Text* Label(hf::Scene& scene, hf::Transform& parent, const std::string& name, const std::string& text, glm::vec2 at,
                glm::vec2 size, float font, hf::Color color = {1.f, 1.f, 1.f, 1.f}) {
    auto* t = Widgets::MakeText(scene, parent, name, text, {0.5f, 0.5f}, at, size, font);
    t->color = color;
    return t;
}

// Position and size are relative to the parent's centre, which is what the card frame and the
// window layout below count on.
hf::Panel* Box(hf::Scene& scene, hf::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size, hf::Color color) {
    auto* p = scene.CreateGameObject(name, &parent)->AddComponent<hf::Panel>();
    p->Place({0.5f, 0.5f}, at, size);
    p->color = color;
    return p;
}

// Describes a card without making one: the lambda runs each time the template is built. The root
// carries both the Button and the Card, and the Card gets references to its child widgets. Name,
// price, count and day start empty, to be filled for a particular good.
hf::Template CardTemplate() {
    return {"Card", [](hf::Scene& scene, hf::Transform* parent) {
                auto* button = scene.CreateGameObject("Card", parent)->AddComponent<hf::Button>();
                button->Place({0.5f, 0.5f}, {0.f, 0.f}, kCardSize);
                button->color = kWood;
                auto& t = button->transform();
                auto* card = button->gameObject().AddComponent<Card>();
                card->cardButton = button;

                // An empty stretched panel groups the four bars of the frame, so one SetActive on
                // it shows or hides the whole frame.
                auto* mark = scene.CreateGameObject("ClickMark", &t)->AddComponent<hf::Panel>();
                mark->Stretch();
                auto& m = mark->transform();
                // Each bar is moved in by half its thickness to stay inside the card. With a
                // height of 230 and a thickness of 8 the top bar is centred at 111 and ends at
                // 115, the card's edge.
                const float w = kCardSize.x, h = kCardSize.y, e = 8.f;
                Box(scene, m, "Top", {0.f, h * 0.5f - e * 0.5f}, {w, e}, kGold);
                Box(scene, m, "Bottom", {0.f, -h * 0.5f + e * 0.5f}, {w, e}, kGold);
                Box(scene, m, "Left", {-w * 0.5f + e * 0.5f, 0.f}, {e, h}, kGold);
                Box(scene, m, "Right", {w * 0.5f - e * 0.5f, 0.f}, {e, h}, kGold);
                card->clickMark = &mark->gameObject();

                // A pale mount, so dark goods read on the wooden card.
                Box(scene, t, "Mount", {0.f, 40.f}, {124.f, 124.f}, {0.86f, 0.82f, 0.72f, 1.f});
                // Made after the mount, which has the same centre and is opaque, so the picture
                // must come later to be seen. It is 14 units smaller, leaving a rim of 7 on each
                // side.
                auto* picture = scene.CreateGameObject("GoodImage", &t)->AddComponent<hf::Image>();
                picture->Place({0.5f, 0.5f}, {0.f, 40.f}, {110.f, 110.f});
                picture->sliced = true;
                card->goodImage = picture;
                // A small picture over the lower right corner of the main one: it covers x from 26
                // to 70, while the main one ends at 55.
                auto* second = scene.CreateGameObject("SecondImage", &t)->AddComponent<hf::Image>();
                second->Place({0.5f, 0.5f}, {48.f, 6.f}, {44.f, 44.f});
                second->sliced = true;
                card->secondImage = second;
                card->nameGoodsText = Label(scene, t, "Name", "", {0.f, -40.f}, {210.f, 30.f}, 20.f);
                card->priceText = Label(scene, t, "Price", "", {-48.f, -82.f}, {110.f, 36.f}, 28.f, kGold);
                card->countText = Label(scene, t, "Count", "", {60.f, -82.f}, {90.f, 36.f}, 24.f);

                // Made last so that its shade lies over the picture, the price and the count. The
                // caption and the day are its children and go on and off with it.
                auto* lock = scene.CreateGameObject("LockPanel", &t)->AddComponent<hf::Panel>();
                lock->Stretch();
                lock->color = {0.f, 0.f, 0.f, 0.72f};
                Label(scene, lock->transform(), "LockCaption", "Opens on day", {0.f, 24.f}, {210.f, 30.f}, 22.f);
                card->_openDay = Label(scene, lock->transform(), "OpenDay", "", {0.f, -22.f}, {120.f, 50.f}, 44.f, kGold);
                card->_lockPanel = &lock->gameObject();
                return &button->gameObject();
            }};
}

// Has the size of a real card, so it can fill a place in a row without changing the grid. It has
// no Button and no Card component, only a faint panel.
hf::Template EmptyCardTemplate() {
    return {"EmptyCard", [](hf::Scene& scene, hf::Transform* parent) {
                auto* p = scene.CreateGameObject("EmptyCard", parent)->AddComponent<hf::Panel>();
                p->Place({0.5f, 0.5f}, {0.f, 0.f}, kCardSize);
                p->color = {1.f, 1.f, 1.f, 0.06f};
                return &p->gameObject();
            }};
}

// Registers on the first call for a path and afterwards returns what is already there, so building
// the shop again does not register twice. The pointer comes from the registry, not from the
// temporary that make() returns. A different make for a known path has no effect.
const hf::Template* Registered(const std::string& path, hf::Template (*make)()) {
    if (!hf::Resources::FindTemplate(path)) hf::Resources::RegisterTemplate(path, make());
    return hf::Resources::FindTemplate(path);
}

hf::Template LineTemplate() {
    return {"Line", [](hf::Scene& scene, hf::Transform* parent) {
                auto* p = scene.CreateGameObject("Line", parent)->AddComponent<hf::Panel>();
                // Wide enough for four cards; the scroll view and its content use the same width,
                // so a row fits them exactly.
                p->Place({0.5f, 1.f}, {0.f, 0.f}, {Line::CardWidth * 4.f, kCardSize.y});
                auto* line = p->gameObject().AddComponent<Line>();
                // These run when a row is built, so the two card templates enter the registry with
                // the first row, not with the window.
                line->card = Registered("shop/Card", CardTemplate);
                line->emptyCard = Registered("shop/EmptyCard", EmptyCardTemplate);
                return &p->gameObject();
            }};
}

ShopButton* Tab(hf::Scene& scene, hf::Transform& parent, const char* id, const char* text, glm::vec2 at) {
    // The button gets an empty caption, because the tab needs a text of its own that ShopButton
    // can refer to.
    auto* b = Widgets::MakeButton(scene, parent, id, "", {0.5f, 0.5f}, at, {200.f, 64.f});
    b->color = {0.22f, 0.17f, 0.12f, 1.f};
    auto* tab = b->gameObject().AddComponent<ShopButton>();
    tab->button = b;
    tab->buttonText = Label(scene, b->transform(), "Text", text, {0.f, 4.f}, {190.f, 50.f}, 32.f);
    // A bar along the lower edge: the button reaches down to -32 and the bar covers -31 to -25.
    tab->mark = &Box(scene, b->transform(), "Mark", {0.f, -28.f}, {180.f, 6.f}, kGold)->gameObject();
    return tab;
}

hf::GameObject* Notice(hf::Scene& scene, hf::Transform& parent, const std::string& id, const std::string& text, glm::vec2 at,
                       glm::vec2 size) {
    auto* t = Label(scene, parent, id, text, at, size, 26.f, kWarning);
    t->id = id;
    return &t->gameObject();
}

// Fills the widget fields of the shop, so it needs the ShopManager to exist. With no UIManager the
// window is still built and wired to the shop; only the panel and the close button stay unlinked.
void BuildWindow(hf::Scene& scene, ShopManager& shop, UIManager* ui) {
    auto* holder = scene.CreateGameObject("ShopWindow");
    holder->AddComponent<hf::Canvas>()->sortOrder = kWindowSortOrder;
    auto* shade = Widgets::MakePanel(scene, holder->transform(), "ShopPanel", {0.f, 0.f, 0.f, 0.55f});
    // The shade takes the pointer, so a press beside the window does not go through to what lies
    // below.
    shade->blocksPointer = true;
    auto* window = Box(scene, shade->transform(), "Window", {0.f, 0.f}, {1220.f, 690.f}, {0.14f, 0.11f, 0.08f, 0.98f});
    auto& w = window->transform();

    auto* tabs = shade->gameObject().AddComponent<ShopButtonsUtilit>();
    auto* sellTab = Tab(scene, w, "ShopManager.sellTabButton", "Sell", {-490.f, 300.f});
    auto* buyTab = Tab(scene, w, "ShopManager.buyTabButton", "Buy", {-280.f, 300.f});
    // Both tabs go to one helper as a group, while the shop itself gets the bare buttons.
    tabs->buttons = {sellTab, buyTab};
    shop.sellTabButton = sellTab->button;
    shop.buyTabButton = buyTab->button;

    Box(scene, w, "Coin", {330.f, 300.f}, {34.f, 34.f}, kGold);
    shop.balanceText = Label(scene, w, "Balance", "", {430.f, 300.f}, {160.f, 50.f}, 36.f, kGold);
    shop.balanceText->id = "ShopManager.balanceText";
    auto* close = Widgets::MakeButton(scene, w, "UIManager.closeShop", "X", {0.5f, 0.5f}, {570.f, 306.f}, {60.f, 60.f});
    close->color = {0.5f, 0.2f, 0.16f, 1.f};
    shop.titleText = Label(scene, w, "Title", "", {-130.f, 240.f}, {900.f, 44.f}, 32.f);
    shop.titleText->id = "ShopManager.titleText";

    auto* view = scene.CreateGameObject("Cards", &w)->AddComponent<hf::ScrollView>();
    view->Place({0.5f, 0.5f}, {-130.f, -50.f}, {Line::CardWidth * 4.f, 520.f});
    auto* hook = scene.CreateGameObject("HookLine", &view->transform())->AddComponent<hf::Panel>();
    // Anchored and pivoted at the top centre with no height yet, so the content hangs from the top
    // of the view and grows downwards as rows are added.
    hook->layout.anchorMin = hook->layout.anchorMax = hook->layout.pivot = {0.5f, 1.f};
    hook->layout.sizeDelta = {Line::CardWidth * 4.f, 0.f};
    view->SetContent(hook);
    shop.hookLine = &hook->gameObject();
    // The shop keeps the template and not a row, so rows can be made when there are goods to list.
    shop.line = Registered("shop/Line", LineTemplate);

    // The trade column on the right.
    const float x = 470.f;
    // The three parts sit side by side around x = 470: minus covers 358 to 422, the number 425 to
    // 515 and plus 518 to 582. Widening one means moving its neighbours.
    shop.countDownButton = Widgets::MakeButton(scene, w, "ShopManager.countDownButton", "-", {0.5f, 0.5f}, {x - 80.f, 150.f}, {64.f, 64.f});
    shop.countText = Label(scene, w, "Count", "", {x, 150.f}, {90.f, 50.f}, 36.f);
    shop.countText->id = "ShopManager.countText";
    shop.countUpButton = Widgets::MakeButton(scene, w, "ShopManager.countUpButton", "+", {0.5f, 0.5f}, {x + 80.f, 150.f}, {64.f, 64.f});
    shop.priceNText = Label(scene, w, "PriceN", "", {x, 80.f}, {220.f, 44.f}, 32.f, kGold);
    shop.priceNText->id = "ShopManager.priceNText";
    // Buying and selling share this spot, as do the two "all" buttons further down. All of them
    // are left active here, so which one of a pair shows has to be decided by the current tab.
    shop.buyNButton = Widgets::MakeButton(scene, w, "ShopManager.buyNButton", "Buy", {0.5f, 0.5f}, {x, 20.f}, {230.f, 64.f});
    shop.sellNButton = Widgets::MakeButton(scene, w, "ShopManager.sellNButton", "Sell", {0.5f, 0.5f}, {x, 20.f}, {230.f, 64.f});
    shop.priceAllText = Label(scene, w, "PriceAll", "", {x, -60.f}, {220.f, 44.f}, 32.f, kGold);
    shop.priceAllText->id = "ShopManager.priceAllText";
    shop.buyAllButton = Widgets::MakeButton(scene, w, "ShopManager.buyAllButton", "Buy all", {0.5f, 0.5f}, {x, -120.f}, {230.f, 64.f});
    shop.sellAllButton = Widgets::MakeButton(scene, w, "ShopManager.sellAllButton", "Sell all", {0.5f, 0.5f}, {x, -120.f}, {230.f, 64.f});
    for (auto* b : {shop.buyAllButton.Get(), shop.sellAllButton.Get()}) b->color = {0.55f, 0.42f, 0.12f, 1.f};

    shop.notEnoughMoneyNotice = Notice(scene, w, "ShopManager.notEnoughMoney", "Not enough money", {x, -210.f}, {260.f, 60.f});
    shop.notEnoughSpaceNotice = Notice(scene, w, "ShopManager.notEnoughSpace", "No free place", {x, -260.f}, {260.f, 40.f});
    // A refusal is a moment's notice; the shop holds the game, so it goes on real time.
    for (hf::GameObject* n : {shop.notEnoughMoneyNotice.Get(), shop.notEnoughSpaceNotice.Get()})
        n->AddComponent<HiderRealTime>()->timer = GameContent::Get().hud.shopNoticeSeconds;
    // This notice and the next share one place over the cards and get no timer: they describe a
    // state of the list, unlike the refusals above, which go away by themselves.
    shop.nothingToSellNotice = Notice(scene, w, "ShopManager.nothingToSell", "Nothing to sell: pick vegetables on your beds",
                                      {-130.f, 0.f}, {900.f, 50.f});
    shop.everythingBoughtNotice = Notice(scene, w, "ShopManager.everythingBought", "Everything is sold out today", {-130.f, 0.f},
                                         {900.f, 50.f});
    // Only the shade is switched off. The canvas object stays active, and the shade is what the
    // UIManager receives as the shop panel.
    shade->gameObject().SetActive(false);
    if (!ui) return;
    ui->shopPanel = &shade->gameObject();
    ui->closeShop = close;
}

void BuildZone(hf::Scene& scene, hf::GameObject& zoneObject) {
    auto* zone = zoneObject.AddComponent<ShopZone>();
    // The collider is the one the object already carries; none is added here.
    zone->shopZone = zoneObject.GetComponent<hf::BoxCollider>();
    // A sign on a post by the door: green board while open, red while closed.
    const glm::vec3 at = zoneObject.transform().localPosition;
    // The sign is a sibling of the zone, so the zone's local position can be used for it directly.
    // Height is set to 0: a zone at (10, 1, 5) puts the sign at (13.2, 0, 5).
    auto* sign = scene.CreateGameObject("ShopSign", zoneObject.transform().parent());
    sign->transform().localPosition = {at.x + 3.2f, 0.f, at.z};
    auto& s = sign->transform();
    MakePrimitivePart(scene, s, "Post", hf::PrimitiveMesh::Box, {0.f, 1.f, 0.f}, {0.12f, 2.f, 0.12f}, {0.4f, 0.28f, 0.16f, 1.f});
    // The two boards have the same place and size, so just one may be active at a time. The sign
    // starts with the open one.
    zone->openMessage = MakePrimitivePart(scene, s, "Open", hf::PrimitiveMesh::Box, {0.f, 2.1f, 0.f}, {1.2f, 0.6f, 0.08f},
                                          {0.2f, 0.7f, 0.25f, 1.f});
    zone->closeMessage = MakePrimitivePart(scene, s, "Closed", hf::PrimitiveMesh::Box, {0.f, 2.1f, 0.f}, {1.2f, 0.6f, 0.08f},
                                           {0.8f, 0.16f, 0.12f, 1.f});
    zone->closeMessage->SetActive(false);
    // The whole sign, post and both boards, so switching this object affects all of it.
    zone->message = sign;
}

void BuildHudButton(hf::Scene& scene, UIManager& ui) {
    auto* hudObject = scene.Find("HUD", true);
    // Without a HUD there is neither a button nor a subscription.
    if (!hudObject) return;
    // Until the HUD has its own, under the same id; above the aim button, where the bed button goes.
    auto* button = Widgets::MakeButton(scene, hudObject->transform(), "UIManager.shopButton", "Shop", {1.f, 0.f}, {-170.f, 420.f},
                                       {220.f, 80.f});
    button->color = {0.55f, 0.42f, 0.12f, 1.f};
    // Hidden at first; the zone's event below tells the UIManager when the shop is within reach.
    button->gameObject().SetActive(false);
    ui.shopButton = &button->gameObject();
    ui.hideOnDeath.emplace_back(&button->gameObject());
    // The subscription lives on the button's object and ends with it. The event is static and
    // belongs to no scene, so the callback holds a handle to the UIManager and does nothing once
    // that is gone.
    button->gameObject().AddComponent<SceneLinks>()->Add(
        ShopZone::onShopReady.Subscribe([ui = hf::Handle<UIManager>(&ui)](bool show) {
            if (auto* u = ui.Get()) u->ShopReady(show);
        }));
}

}  // namespace

void Build(hf::Scene& scene, const GameContent& content) {
    auto* ui = scene.FindObjectOfType<UIManager>(true);
    auto* shop = scene.CreateGameObject("ShopManager")->AddComponent<ShopManager>();
    shop->goodDatas = content.goods.goods;
    BuildWindow(scene, *shop, ui);
    // A level without a shop zone leaves the shop with its window but no zone and no sign.
    if (auto* level = scene.FindObjectOfType<FarmLevel>(true); level && level->shopZone) BuildZone(scene, *level->shopZone);
    if (ui) BuildHudButton(scene, *ui);
}

}  // namespace ShopBuilder
