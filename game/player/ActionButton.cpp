#include "game/player/ActionButton.h"

#include "engine/input/Input.h"

bool ActionButton::OnPointerDown(int, glm::vec2) {
    if (!interactableState() || held_) return false;
    held_ = true;
    hf::Input::SetButton(inputName, true);
    return true;
}

void ActionButton::OnPointerUp(int, glm::vec2) { Release(); }

// A button hidden while pressed (the HUD hides them at death) lets go.
void ActionButton::OnDisable() { Release(); }

void ActionButton::Release() {
    if (!held_) return;
    held_ = false;
    hf::Input::SetButton(inputName, false);
}
