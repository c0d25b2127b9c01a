#pragma once
// The take and use buttons for the placeable object the look-at ray rests on: take puts it into
// a slot, use switches it. They carry the ids the HUD will give them.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <vector>

namespace hf {
class Button;
}
class InteractibleObjects;

class InteractPrompt final : public hf::Component {
public:
    hf::Handle<hf::Button> takeInteractButton, interactButton;
    hf::Handle<InteractibleObjects> currentInteractObject;

    void ReadyToInteract(InteractibleObjects* object, bool isActive, bool isUsable, bool isTakable);
    void TakeInteract();
    void Interact();
    void HideInteractButtons();

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<hf::Subscription> subs_;
};
