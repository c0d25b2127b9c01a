#pragma once
// A one-line text box. A click or tap focuses it; while focused, typed text (the platform's text
// input events) goes in at the end, Backspace takes the last character out, and Enter, Escape
// or a press anywhere else ends the edit. One field holds the focus at a time.
#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

#include <string_view>

namespace hf {

class InputField : public Widget {
public:
    std::string placeholder;  // shown greyed while the text is empty
    int characterLimit = 0;   // characters (not bytes); 0 for no limit
    float fontSize = 24.f;    // canvas units
    bool interactable = true;
    Color backgroundColor{0.95f, 0.95f, 0.95f, 1.f};
    Color textColor{0.1f, 0.1f, 0.1f, 1.f};
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1.f};
    // Raised with the whole text after every change.
    Event<std::string> onValueChanged;
    // Raised with the text when an edit ends, however it ends.
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to characterLimit; raises onValueChanged on a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool isFocused() const { return focused() == this; }
    // Takes the focus from any other field, which ends that field's edit.
    void ActivateInputField();
    // Ends the edit (raising onEndEdit) if this field has the focus.
    void DeactivateInputField();
    // Typed UTF-8 text, appended as far as the limit allows; line breaks are dropped.
    void AppendText(std::string_view typed);
    // Removes the last character.
    void Backspace();

    // The field being edited, or null.
    static InputField* focused();

    const char* Kind() const override { return "InputField"; }
    std::string DisplayText() const override { return text_; }
    bool interactableState() const override { return interactable && groups().interactable; }
    bool TakesPointer() const override { return true; }
    // Focuses the field.
    bool Click() override;

private:
    void OnDisable() override;
    std::string text_;
};

}  // namespace hf
