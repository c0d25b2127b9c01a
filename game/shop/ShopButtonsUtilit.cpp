/*
 * Marks the first tab on enabling, then follows onClickMark until disabled, marking the clicked
 * tab and unmarking the others.
 */
#include "game/shop/ShopButtonsUtilit.h"

#include "game/shop/ShopButton.h"

void ShopButtonsUtilit::OnEnable() {
    clickSub_ = ShopButton::onClickMark.Subscribe([this](ShopButton* b) { Mark(b); });
    if (!buttons.empty()) Mark(buttons.front().Get());
}

void ShopButtonsUtilit::OnDisable() { clickSub_.Reset(); }

void ShopButtonsUtilit::Mark(ShopButton* clicked) {
    for (auto& b : buttons)
        if (b) b->SetMarked(b.Get() == clicked);
}
