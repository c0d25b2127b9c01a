#include "game/ui/ClearTextOnFocus.h"

#include "engine/ui/InputField.h"

void ClearTextOnFocus::ClearInput() {
    if (auto* f = inputField.Get()) f->SetText("");
}

// The field has no selection event of its own: the focus is watched frame by frame.
void ClearTextOnFocus::Update() {
    auto* f = inputField.Get();
    const bool focused = f && f->isFocused();
    if (focused && !wasFocused_) ClearInput();
    wasFocused_ = focused;
}
