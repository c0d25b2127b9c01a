/*
 * Shows and hides the take and use buttons from two static events: the looked-at object's ready
 * event brings them up, the ray caster's no-object event clears them. In between,
 * currentInteractObject remembers which object a click is for, through a handle that is checked
 * again at click time. Take hands the object on through UIManager's event; use calls the object
 * directly.
 */
#include "game/placeables/InteractPrompt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/placeables/InteractibleObjects.h"
#include "game/player/InteractionrayCaster.h"
#include "game/ui/UIManager.h"

namespace {
void Show(const hf::Handle<hf::Button>& b, bool show) {
    if (auto* button = b.Get()) button->gameObject().SetActive(show);
}
}  // namespace

void InteractPrompt::Start() {
    subs_.push_back(InteractibleObjects::onReadyToInteract.Subscribe(
        [this](InteractibleObjects* o, bool active, bool usable, bool takable) { ReadyToInteract(o, active, usable, takable); }));
    subs_.push_back(InteractionrayCaster::onNoInteractible.Subscribe([this] { HideInteractButtons(); }));
    if (auto* b = takeInteractButton.Get()) subs_.push_back(b->onClick.Subscribe([this] { TakeInteract(); }));
    if (auto* b = interactButton.Get()) subs_.push_back(b->onClick.Subscribe([this] { Interact(); }));
    HideInteractButtons();
}

void InteractPrompt::OnDestroy() { subs_.clear(); }

void InteractPrompt::ReadyToInteract(InteractibleObjects* object, bool isActive, bool isUsable, bool isTakable) {
    if (!isActive) {
        // A taken object stays the current one when the ray leaves it, and the buttons keep their
        // state; otherwise both are hidden and the object is forgotten.
        if (object && object->isTaken) {
            currentInteractObject = object;
            return;
        }
        currentInteractObject.Reset();
        Show(interactButton, false);
        Show(takeInteractButton, false);
        return;
    }
    if (!object) return;
    currentInteractObject = object;
    Show(interactButton, isUsable);
    if (isTakable) {
        Show(takeInteractButton, true);
        if (auto* b = takeInteractButton.Get(); b && !object->isTaken) b->label = "TAKE";
    }
}

void InteractPrompt::TakeInteract() {
    InteractibleObjects* object = currentInteractObject.Get();
    if (!object || !object->isTakable) return;
    // Listeners may destroy the object during this event, so it is not read afterwards.
    UIManager::onTakeInteractible.Raise(object);
    Show(takeInteractButton, false);
    Show(interactButton, false);
    currentInteractObject.Reset();
}

void InteractPrompt::Interact() {
    if (auto* object = currentInteractObject.Get()) object->Interact();
}

void InteractPrompt::HideInteractButtons() {
    currentInteractObject.Reset();
    Show(takeInteractButton, false);
    Show(interactButton, false);
}
