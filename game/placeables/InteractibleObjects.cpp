/*
 * Keeps the on/off and held state of a placeable object and announces each change through events.
 * Interact flips isActive by way of the virtual Activate and Deactivate, so a subclass's own
 * versions run too.
 */
#include "game/placeables/InteractibleObjects.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

void InteractibleObjects::Awake() {
    if (!col) col = gameObject().GetComponent<hf::Collider>();
}

void InteractibleObjects::InHand() { onInHand.Raise(); }

void InteractibleObjects::Activate() {
    isActive = true;
    OnActivate.Raise();
}

void InteractibleObjects::Deactivate() {
    isActive = false;
    OnDeactivate.Raise();
}

void InteractibleObjects::Interact() {
    if (isActive)
        Deactivate();
    else
        Activate();
}

void InteractibleObjects::OnRaycastHit(bool isHit) {
    for (auto& r : outline)
        if (auto* m = r.Get()) m->outline = isHit;
    onReadyToInteract.Raise(this, isHit, isUsable, isTakable);
}

void InteractibleObjects::Drop() {
    if (auto* r = rigid.Get()) r->isKinematic = true;
    if (auto* c = col.Get()) c->isTrigger = false;
    // OnDrop is raised while isTaken is still true; listeners of the static onTake, raised after
    // it, already see false.
    OnDrop.Raise();
    isTaken = false;
    onTake.Raise(false);
    // A held saw or flamethrower falls where it is let go.
    if (auto* r = rigid.Get(); r && isWeaponPoint) r->isKinematic = false;
}
