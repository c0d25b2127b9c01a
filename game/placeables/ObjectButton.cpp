/*
 * Keeps one slot's contents and its widgets in step: each change to curObj also updates the icon
 * or the count text. Clicks go out through a static event carrying the slot, so one listener can
 * serve the whole row. Whether a slot is empty depends on its kind, not its count.
 */
#include "game/placeables/ObjectButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/placeables/InteractibleObjects.h"

#include <string>

void ObjectButton::Wire() {
    if (auto* b = button.Get()) click_ = b->onClick.Subscribe([this] { onClickObjectButton.Raise(this); });
    if (auto* f = buttonImage.Get()) f->color = normalSprite;
}

void ObjectButton::Init(const InteractibleObjects* templ, int count) {
    if (!templ) return;
    curObj = InteractObj{templ->objectsSprite, templ->typeInteractible, count};
    if (auto* i = objectImage.Get()) {
        i->color = templ->objectsSprite;
        // Only the shown icon is made opaque; curObj keeps the template's own alpha.
        i->color.a = 1.f;
    }
    ShowCount();
}

void ObjectButton::Deinit() {
    curObj.typeInteractible = TypeInteractible::none;
    curObj.objSprite = {0.f, 0.f, 0.f, 0.f};
    if (auto* i = objectImage.Get()) i->color = {0.f, 0.f, 0.f, 0.f};
    if (auto* t = countText.Get()) t->text.clear();
}

void ObjectButton::AddCount(int n) {
    curObj.Add(n);
    ShowCount();
}

void ObjectButton::ShowCount() {
    if (auto* t = countText.Get()) t->text = std::to_string(curObj.count);
}

void ObjectButton::PressButton() {
    if (auto* f = buttonImage.Get()) f->color = pressedSprite;
}

void ObjectButton::UnpressButton() {
    if (auto* f = buttonImage.Get()) f->color = normalSprite;
}
