/*
 * Reports a click on the tab through onClickMark, and shows the marked state by text colour and
 * mark object.
 */
#include "game/shop/ShopButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void ShopButton::Start() {
    if (auto* b = button.Get()) clickSub_ = b->onClick.Subscribe([this] { onClickMark.Raise(this); });
}

void ShopButton::SetMarked(bool marked) {
    if (auto* t = buttonText.Get()) t->color = marked ? activeColor : passiveColor;
    if (auto* m = mark.Get()) m->SetActive(marked);
}
