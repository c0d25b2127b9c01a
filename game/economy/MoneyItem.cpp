#include "game/economy/MoneyItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

void MoneyItem::TakeItem(bool) {
    // The pickup volume can touch a coin again before its object is gone at the end of the frame.
    if (first) return;
    first = true;
    onTakeMoney.Raise(transform().position(), amount);
    hf::Destroy(&gameObject());
}

void MoneyItem::Indicate() {
    if (auto* o = outline.Get()) o->SetEnabled(true);
}

void MoneyItem::StopIndicate() {
    if (auto* o = outline.Get()) o->SetEnabled(false);
}
