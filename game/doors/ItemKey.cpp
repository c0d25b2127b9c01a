#include "game/doors/ItemKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

void ItemKey::TakeItem(bool) {
    // The pickup volume touches it every frame until its object is gone.
    if (!owned_) onTakeKey.Raise(transform().position(), this);
}

void ItemKey::Owned() {
    if (owned_) return;
    owned_ = true;
    hf::Destroy(&gameObject());
}

void ItemKey::Indicate() {
    if (auto* o = outline.Get()) o->SetEnabled(true);
}

void ItemKey::StopIndicate() {
    if (auto* o = outline.Get()) o->SetEnabled(false);
}
