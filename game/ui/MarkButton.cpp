/*
 * Turns a click on the tab's button into the class-wide onClickMark event, with this component as
 * its argument.
 */
#include "game/ui/MarkButton.h"

#include "engine/ui/Button.h"

void MarkButton::Start() {
    if (auto* b = button.Get()) clickSub_ = b->onClick.Subscribe([this] { onClickMark.Raise(this); });
}
