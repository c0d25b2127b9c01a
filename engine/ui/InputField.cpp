/*
 * Edits a UTF-8 text and tracks which field has the focus. Typing, Backspace and SetText change
 * text_ and raise onValueChanged, while SetTextWithoutNotify stores silently. The focus is one
 * handle shared by all fields, so activating a field first ends the edit in the one that held it.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Handle.h"

namespace hf {
namespace {
Handle<InputField>& Focus() {
    static Handle<InputField> focus;
    return focus;
}

// UTF-8 continuation bytes have the form 10xxxxxx; passing over them counts characters rather than
// bytes.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CountCharacters(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += !IsContinuation(c);
    return n;
}

// The longest prefix of whole characters holding at most `limit` of them.
std::string_view FirstCharacters(std::string_view s, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        if (count == limit) return s.substr(0, i);
        ++count;
    }
    return s;
}
}  // namespace

InputField* InputField::focused() { return Focus().Get(); }

void InputField::SetTextWithoutNotify(std::string_view text) {
    if (characterLimit > 0) text = FirstCharacters(text, static_cast<std::size_t>(characterLimit));
    text_ = std::string(text);
}

void InputField::SetText(std::string_view text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    if (text_ != before) onValueChanged.Raise(text_);
}

void InputField::AppendText(std::string_view typed) {
    std::string clean;
    for (char c : typed)
        if (c != '\n' && c != '\r') clean += c;
    if (characterLimit > 0) {
        const std::size_t have = CountCharacters(text_);
        const std::size_t limit = static_cast<std::size_t>(characterLimit);
        // With a limit of 5 and 3 characters held, 2 more fit. A text at or over the limit takes
        // 0, since the unsigned subtraction would wrap below zero.
        clean = std::string(FirstCharacters(clean, have >= limit ? 0 : limit - have));
    }
    if (clean.empty()) return;
    text_ += clean;
    onValueChanged.Raise(text_);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Steps back to the lead byte: for a two-byte character such as 0xC3 0xA9 the cut moves from
    // 0xA9 to 0xC3, and both go.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && IsContinuation(text_[cut])) --cut;
    text_.erase(cut);
    onValueChanged.Raise(text_);
}

void InputField::ActivateInputField() {
    InputField* previous = focused();
    if (previous == this) return;
    if (previous) previous->DeactivateInputField();
    Focus().Reset(this);
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Cleared before the event, so an onEndEdit handler already finds this field unfocused.
    Focus().Reset();
    onEndEdit.Raise(text_);
}

bool InputField::Click() {
    if (!visible() || !interactableState()) return false;
    ActivateInputField();
    return true;
}

void InputField::OnDisable() { DeactivateInputField(); }

}  // namespace hf
