#pragma once
// An on/off box with a label beside it. A click, a tap or the simulator's `click ID` flips it.
#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace hf {

class Toggle : public Widget {
public:
    std::string label;
    float fontSize = 24.f;  // canvas units
    bool interactable = true;
    Color boxColor{0.15f, 0.15f, 0.15f, 0.9f};
    Color checkColor{0.45f, 0.8f, 0.35f, 1.f};
    Color labelColor{1.f, 1.f, 1.f, 1.f};
    // Raised with the new state whenever it changes, from a click or from SetIsOn.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    const char* Kind() const override { return "Toggle"; }
    std::string DisplayText() const override { return label; }
    bool interactableState() const override { return interactable && groups().interactable; }
    bool TakesPointer() const override { return true; }
    bool Click() override;

private:
    bool isOn_ = false;
};

}  // namespace hf
