/*
 * Raises onClick and returns true, unless the button is hidden or not interactable.
 */
#include "engine/ui/Button.h"

namespace hf {

bool Button::Click() {
    if (!visible() || !interactableState()) return false;
    onClick.Raise();
    return true;
}

}  // namespace hf
