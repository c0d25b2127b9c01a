/*
 * Casts a ray through the crosshair on each active frame and tells the component it rests on. The
 * target of the last frame is remembered, so it can be told when the look leaves it.
 */
#include "game/player/InteractionrayCaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/CrosshairProbe.h"
#include "game/player/AimRay.h"
#include "game/player/IRaycastTarget.h"

namespace {
hf::Component* TargetOn(const hf::GameObject& o) {
    for (auto& c : o.components())
        if (dynamic_cast<IRaycastTarget*>(c.get())) return c.get();
    return nullptr;
}
// The cast is not checked, so the handle must come from TargetOn; an empty one is ignored.
void Tell(const hf::Handle<hf::Component>& h, bool isHit) {
    if (auto* c = h.Get()) dynamic_cast<IRaycastTarget*>(c)->OnRaycastHit(isHit);
}
}  // namespace

void InteractionrayCaster::Update() {
    if (!isActiveCaster) return;
    if (!probe_) probe_ = gameObject().GetComponent<CrosshairProbe>();
    const CrosshairView* view = probe_ ? probe_->View() : nullptr;
    if (!view) return;
    // Through the crosshair but from the eye: the reach is counted from the camera itself.
    const hf::Ray ray{view->eye, view->ray.direction};
    hf::RaycastHit hit;
    if (!AimRaycast(ray, raycastDistance, interactLayer, gameObject(), nullptr, hit)) {
        Tell(lastInteractible, false);
        Tell(interactible, false);
        lastInteractible.Reset();
        interactible.Reset();
        // Raised on every frame without a hit, but not when the ray meets an object that has no
        // target.
        onNoInteractible.Raise();
        return;
    }
    interactible.Reset(TargetOn(hit.collider->gameObject()));
    // The old target hears false before the new one hears true.
    if (lastInteractible && !(lastInteractible == interactible)) Tell(lastInteractible, false);
    lastInteractible = interactible;
    Tell(interactible, true);
}
