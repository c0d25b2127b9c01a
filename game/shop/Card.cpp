/*
 * Fills a shop card from one good and lets the current day decide whether its button works. Setup
 * subscribes the click, writes the widgets and announces the card, then applies the lock from the
 * static day counter. Each widget handle is tested before use, so a card may lack any of them.
 */
#include "game/shop/Card.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/clock/DayNightManager.h"

#include <utility>

// Wired here, not at start: a card laid out this frame may be clicked this frame.
void Card::Setup(std::shared_ptr<Good> g) {
    // The good must not be null: its name, price and colours are read below without a test.
    good = std::move(g);
    if (auto* b = cardButton.Get()) {
        b->id = IdOf(good->name);
        clickSub_ = b->onClick.Subscribe([this] { onClickCard.Raise(this); });
    }
    if (auto* i = goodImage.Get()) i->color = good->sprite;
    if (auto* i = secondImage.Get()) {
        i->gameObject().SetActive(good->typegood == Typegood::Ammo);
        i->color = good->secondImage;
        i->color.a = 1.f;
    }
    if (auto* t = nameGoodsText.Get()) t->text = good->name;
    if (auto* t = priceText.Get()) t->text = std::to_string(good->price);
    SetCount(good->count);
    Mark(false);
    onInitCard.Raise(this);
    const bool locked = IsLocked();
    if (auto* p = _lockPanel.Get()) p->SetActive(locked);
    if (auto* t = _openDay.Get()) t->text = std::to_string(good->NumberWaveLockForShop);
    // The lock covers the card: a good of a later day is not for sale yet.
    if (auto* b = cardButton.Get()) b->interactable = !locked;
}

// A good with NumberWaveLockForShop 3 is locked while fullday is below 3 and opens at 3. A card
// without a good counts as unlocked.
bool Card::IsLocked() const { return good && DayNightManager::fullday < good->NumberWaveLockForShop; }

void Card::SetCount(int units) {
    count = units;
    if (auto* t = countText.Get()) t->text = "x" + std::to_string(units);
}

void Card::Mark(bool selected) {
    if (auto* m = clickMark.Get()) m->SetActive(selected);
}

void Card::InteractibleButton() {
    // Asks IsLocked again, so the tutorial cannot open a card whose day has not come.
    if (auto* b = cardButton.Get()) b->interactable = !IsLocked();
}

void Card::NotInteractibleButton() {
    if (auto* b = cardButton.Get()) b->interactable = false;
}
