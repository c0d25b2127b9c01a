/*
 * Flips the state on a click while visible and interactable, raising onValueChanged only on a
 * change.
 */
#include "engine/ui/Toggle.h"

namespace hf {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Raise(isOn_);
}

bool Toggle::Click() {
    if (!visible() || !interactableState()) return false;
    SetIsOn(!isOn_);
    return true;
}

}  // namespace hf
