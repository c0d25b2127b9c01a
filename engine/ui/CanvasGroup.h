#pragma once
// Fades and switches off the pointer for the widgets on its object and below it. Groups nest:
// alphas multiply, and any group that is not interactable or lets raycasts through decides for
// everything under it.
#include "engine/core/Component.h"

namespace hf {

class CanvasGroup final : public Component {
public:
    float alpha = 1.f;  // 0..1
    // Off: buttons, toggles, sliders, fields, scroll views and joysticks below ignore the pointer
    // and clicks from code, and draw greyed out where they have a look for it.
    bool interactable = true;
    // Off: hit tests pass through the subtree to whatever lies beneath.
    bool blocksRaycasts = true;
};

}  // namespace hf
