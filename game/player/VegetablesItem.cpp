/*
 * Runs the pickup of a vegetable. TakeItem switches off the collider, announces the harvest and
 * ends in OnAnimationComplete, at once or after a short flight. That step hands the object back to
 * its bed, or hides it, and then raises the taken events, while OnEnable resets the state for the
 * next appearance.
 */
#include "game/player/VegetablesItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/AnimTweenManager.h"
#include "game/player/PlayerInstance.h"

void VegetablesItem::OnEnable() {
    istaken = false;
    if (coll) coll->SetEnabled(true);
    StopIndicate();
}

void VegetablesItem::TakeItem(bool sound) {
    isSound = sound;
    if (coll) coll->SetEnabled(false);
    if (istaken) return;
    // With no bed to set the harvest point, the spot where it stands is kept before the flight
    // moves it.
    if (!_returnToBed) _position = transform().position();
    onReadyToTake.Raise(transform().position());
    istaken = true;
    if (!sound) {
        OnAnimationComplete();
        return;
    }
    AnimTweenManager::DoMoveToPoint(transform(), PlayerInstance::Position(), FlightTime, [this] { OnAnimationComplete(); });
}

void VegetablesItem::SetPositionAndBed(glm::vec3 position, std::function<void(VegetablesItem&)> returnToBed) {
    _position = position;
    _returnToBed = std::move(returnToBed);
}

void VegetablesItem::OnAnimationComplete() {
    // The bed takes it back to the pool and puts a seedling on its point.
    if (_returnToBed) _returnToBed(*this);
    else gameObject().SetActive(false);
    onTake.Raise();
    onTakeVegetable.Raise(this, &gameObject(), isSound);
}

void VegetablesItem::Indicate() {
    if (outline) outline->outline = true;
}

void VegetablesItem::StopIndicate() {
    if (outline) outline->outline = false;
}
