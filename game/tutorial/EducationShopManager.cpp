/*
 * Drives the shop course as a small state machine fed by events from the cards, the shop and the
 * UI. A step by the player hides the finger and restarts one routine, which waits WaitFrames
 * frames, picks the next button and passes it to PointAt with the new stage. currentCard follows
 * the cards on show: whether it is empty decides between selling on and going to the buy tab,
 * after which buying_ sends card clicks down the buying branch. The purchase stores the key
 * "educationshop", and when Start finds that key it subscribes to nothing.
 */
#include "game/tutorial/EducationShopManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/SaveData.h"
#include "game/shop/Card.h"
#include "game/shop/ShopManager.h"
#include "game/tutorial/Finger.h"
#include "game/ui/UIManager.h"

#include <algorithm>

namespace {
// The names must keep the order of the Stage enum, because its value is the index and is not
// checked: 3 gives "BuyMenu".
const char* StageName(int stage) {
    static const char* names[] = {"Waiting", "Card", "SellAll", "BuyMenu", "BuyCard", "BuyButton", "Over"};
    return names[stage];
}
}  // namespace

void EducationShopManager::Awake() {
    state_ = hf::DebugState("EducationShopManager", [this] {
        return nlohmann::json{{"stage", StageName(static_cast<int>(stage_))}, {"c", c}, {"cards", currentCard.size()},
                              {"finger", finger && finger->IsShown()}};
    });
    deleteCommand_ = hf::DevCommand("EducationShopManager.DeleteSave", hf::DevCommand::NoArgs([this] { DeleteSave(); }));
}

void EducationShopManager::Start() {
    if (auto* f = finger.Get()) f->Show(false);
    if (SaveData::Has("educationshop")) {
        stage_ = Stage::Over;
        return;
    }
    subs_.push_back(Card::onInitCard.Subscribe([this](Card* card) { currentCard.emplace_back(card); }));
    // Held apart from subs_: EducationFinish drops card clicks before it raises its event, and the
    // other subscriptions only at its end.
    cardSub_ = Card::onClickCard.Subscribe([this](Card*) { NextStep(); });
    subs_.push_back(UIManager::onShowShop.Subscribe([this] { Init(); }));
    subs_.push_back(ShopManager::onClearCards.Subscribe([this] { currentCard.clear(); }));
    subs_.push_back(ShopManager::onSellAllClick.Subscribe([this] { NextSell(); }));
    subs_.push_back(ShopManager::onShowBuyMenu.Subscribe([this] { ShowBuyMenu(); }));
    subs_.push_back(ShopManager::onBuy.Subscribe([this] { EducationFinish(); }));
}

// Keeps one step pending at a time: a second event within the three-frame wait replaces the first
// step, so two routines never compete for the finger.
void EducationShopManager::Restart(hf::Routine routine) {
    if (routine_) StopRoutine(routine_);
    routine_ = StartRoutine(std::move(routine));
}

hf::Routine EducationShopManager::Frames(int n) {
    for (int i = 0; i < n; ++i) co_await hf::NextFrame();
}

void EducationShopManager::Init() {
    hf::Log::Info("StartShop");
    if (auto* f = finger.Get()) startpos = f->Position();
    Restart(EducationCor());
}

// With null all seven buttons stay off. Card buttons are not in this list; EducationCor locks and
// unlocks them itself.
void EducationShopManager::ActivateButtonOnly(hf::Button* button) {
    for (auto* b : {&sellButton, &sellallbutton, &buymenubutton, &sellmenubutton, &closebutton, &buyallbutton, &buyButton})
        if (auto* each = b->Get()) each->interactable = false;
    if (button) button->interactable = true;
}

void EducationShopManager::PointAt(hf::Button* target, Stage stage) {
    auto* f = finger.Get();
    if (!f || !target) return;
    stage_ = stage;
    // PlaceAt cancels a glide in progress, so it has to come before MoveTo.
    f->PlaceAt(startpos);
    f->Show(true);
    f->MoveTo(*target, moveDuration, [this] {
        if (auto* arrived = finger.Get()) arrived->scale = true;
    });
}

hf::Routine EducationShopManager::EducationCor() {
    hf::Log::Info("EducationCor");
    ActivateButtonOnly(nullptr);
    for (int i = 0; i < WaitFrames; ++i) co_await hf::NextFrame();
    // Cards are locked only after the wait, when those announced meanwhile through onInitCard are
    // in the list too.
    for (auto& card : currentCard)
        if (card) card->NotInteractibleButton();
    // No card to point at (nothing carried, nothing offered): the course waits for the next
    // opening, and the player must be able to leave meanwhile.
    Card* target = c < static_cast<int>(currentCard.size()) ? currentCard[static_cast<std::size_t>(c)].Get() : nullptr;
    if (!target) {
        stage_ = Stage::Waiting;
        ActivateButtonOnly(closebutton.Get());
        co_return;
    }
    target->InteractibleButton();
    PointAt(target->cardButton.Get(), buying_ ? Stage::BuyCard : Stage::Card);
    // Counts the cards pointed at and is never reset: the first takes index 0, the next run, on
    // the buy tab, index 1. A run that finds no card returns above and leaves it alone.
    ++c;
}

void EducationShopManager::NextStep() {
    if (stage_ == Stage::Over) return;
    if (buying_) {
        NextStepBuy();
        return;
    }
    if (auto* f = finger.Get()) f->Show(false);
    Restart(NextStepSellCor());
}

void EducationShopManager::NextSell() {
    if (stage_ == Stage::Over) return;
    hf::Log::Info("NextSell");
    if (auto* f = finger.Get()) f->Show(false);
    Restart(NextStepSellCor());
}

hf::Routine EducationShopManager::NextStepSellCor() {
    for (int i = 0; i < WaitFrames; ++i) co_await hf::NextFrame();
    hf::Button* target = sellallbutton.Get();
    Stage stage = Stage::SellAll;
    // After a card click the list still holds cards, so sell-all is next; once onClearCards has
    // emptied it, the buy tab is. buying_ is set before that tab opens, so the next card click
    // already goes to NextStepBuy.
    if (currentCard.empty()) {
        buying_ = true;
        target = buymenubutton.Get();
        stage = Stage::BuyMenu;
    }
    ActivateButtonOnly(target);
    PointAt(target, stage);
}

void EducationShopManager::ShowBuyMenu() {
    if (stage_ == Stage::Over) return;
    hf::Log::Info("ShowBuyMenu");
    if (auto* f = finger.Get()) f->Show(false);
    Restart(EducationCor());
}

void EducationShopManager::NextStepBuy() {
    hf::Log::Info("NextStep");
    if (auto* f = finger.Get()) f->Show(false);
    Restart(NextStepBuyCor());
}

hf::Routine EducationShopManager::NextStepBuyCor() {
    for (int i = 0; i < WaitFrames; ++i) co_await hf::NextFrame();
    ActivateButtonOnly(buyButton.Get());
    PointAt(buyButton.Get(), Stage::BuyButton);
}

void EducationShopManager::EducationFinish() {
    if (stage_ == Stage::Over) return;
    if (routine_) StopRoutine(routine_);
    routine_ = 0;
    cardSub_.Reset();
    // Set before the event is raised, so a handler that sets off another step finds NextStep,
    // NextSell and ShowBuyMenu returning at once.
    stage_ = Stage::Over;
    SaveData::SetBool("educationshop", true);
    onFinishShopEducation.Raise();
    if (auto* f = finger.Get()) f->Show(false);
    for (auto* b : {&sellmenubutton, &closebutton, &buyallbutton, &buymenubutton})
        if (auto* each = b->Get()) each->interactable = true;
    // For the rest of the scene every close of the shop asks for the speed-up course.
    if (auto* close = closebutton.Get()) closeSub_ = close->onClick.Subscribe([] { onShowEducationSpeed.Raise(); });
    for (auto& card : currentCard)
        if (card) card->InteractibleButton();
    // Left to the end because this method is itself called through a subscription in subs_. From
    // here on opening the shop no longer reaches Init, which does not check for Over.
    subs_.clear();
}

// Removes only the key; stage_ stays as it is, so the course comes back with the next Start.
void EducationShopManager::DeleteSave() { SaveData::Delete("educationshop"); }
