/*
 * Runs a pickup from harvest to removal. Taking the item shuts off its collider, announces the
 * spot and then finishes either at once or when a short flight to the player ends. Both ways meet
 * in the same completion step, and enabling the object again resets it for the next pickup.
 */
#include "game/player/VegetablesItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/player/PlayerInstance.h"

void VegetablesItem::OnEnable() {
    istaken = false;
    if (auto* c = coll.Get()) c->SetEnabled(true);
    StopIndicate();
}

void VegetablesItem::TakeItem(bool sound) {
    isSound = sound;
    if (auto* c = coll.Get()) c->SetEnabled(false);
    if (istaken) return;
    // Saved before the flight moves the transform, so listeners get the harvest spot.
    _position = transform().position();
    onReadyToTake.Raise(_position);
    istaken = true;
    if (!sound) {
        OnAnimationComplete();
        return;
    }
    // The target is read once here; the flight does not follow a player who moves on.
    hf::Tweens::Move(transform(), PlayerInstance::Position(), FlightTime,
                     {.ease = hf::Ease::Linear, .onComplete = [this] { OnAnimationComplete(); }});
}

void VegetablesItem::OnAnimationComplete() {
    // Off the field until its bed grows it again.
    gameObject().SetActive(false);
    onTake.Raise();
    onTakeVegetable.Raise(this, &gameObject(), isSound);
}

void VegetablesItem::Indicate() {
    if (auto* o = outline.Get()) o->outline = true;
}

void VegetablesItem::StopIndicate() {
    if (auto* o = outline.Get()) o->outline = false;
}
