#pragma once
// Empties its input field when the field is selected, so a prompt never has to be erased by hand.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hf {
class InputField;
}

class ClearTextOnFocus final : public hf::Component {
public:
    hf::Handle<hf::InputField> inputField;

    void ClearInput();
    void Update() override;

private:
    bool wasFocused_ = false;
};
