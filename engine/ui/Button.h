#pragma once
// A clickable rectangle. Mouse, touch and the simulator's `click ID` all end in Click().
#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace hf {

class Button : public Widget {
public:
    Color color{0.25f, 0.45f, 0.25f, 1.f};
    std::string label;
    float fontSize = 26.f;
    bool interactable = true;
    Event<> onClick;

    const char* Kind() const override { return "Button"; }
    std::string DisplayText() const override { return label; }
    // Its own flag and every CanvasGroup above it.
    bool interactableState() const override { return interactable && groups().interactable; }
    bool TakesPointer() const override { return true; }
    bool Click() override;
};

}  // namespace hf
