/*
 * Passes the tutorial's guidance from one world pointer to the next through a trigger zone, which
 * destroys its own object once used.
 */
#include "game/tutorial/HelperPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/tutorial/GuideCompass.h"
#include "game/tutorial/TutorialPointer.h"

void HelperPointer::OnTriggerEnter(hf::Collider& other) { Pass(other); }

void HelperPointer::OnTriggerStay(hf::Collider& other) { Pass(other); }

void HelperPointer::Pass(hf::Collider& other) {
    if (other.gameObject().tag != "Player") return;
    // The pointer it hands on from must be showing: before that the player is only passing by.
    auto* own = pointer.Get();
    if (!own || !own->IsTracking()) return;
    if (auto* next = nextitemPointer.Get()) {
        // Init must come before the event, as it may look up the target that the compass is given.
        // A null target hides the compass.
        next->Init();
        GuideCompass::onSetCompasTarget.Raise(next->target.Get());
    }
    own->DestroyPointer();
    hf::Destroy(&gameObject());
}

// Ends this link without starting the next pointer or touching the compass.
void HelperPointer::Hide() {
    if (auto* own = pointer.Get()) own->DestroyPointer();
    hf::Destroy(&gameObject());
}
