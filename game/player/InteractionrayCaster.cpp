/*
 * Casts a ray from the main camera on each active frame and turns what it hits into calls on the
 * component that implements IRaycastTarget. The target is remembered for the next frame, so it can
 * be told when the look moves elsewhere.
 */
#include "game/player/InteractionrayCaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/player/AimRay.h"
#include "game/player/IRaycastTarget.h"

#include <glm/glm.hpp>

namespace {
hf::Component* TargetOn(const hf::GameObject& o) {
    // Returned as a Component because that is what the handles hold; Tell casts it back to the
    // interface.
    for (auto& c : o.components())
        if (dynamic_cast<IRaycastTarget*>(c.get())) return c.get();
    return nullptr;
}
void Tell(const hf::Handle<hf::Component>& h, bool isHit) {
    if (auto* c = h.Get()) dynamic_cast<IRaycastTarget*>(c)->OnRaycastHit(isHit);
}
}  // namespace

void InteractionrayCaster::Update() {
    if (!isActiveCaster) return;
    const hf::Camera* camera = hf::Camera::main();
    if (!camera) return;
    const hf::Ray ray{camera->transform().position(), glm::normalize(camera->transform().forward())};
    hf::RaycastHit hit;
    if (!AimRaycast(ray, raycastDistance, interactLayer, gameObject(), nullptr, rayHits_, hit)) {
        Tell(lastInteractible, false);
        Tell(interactible, false);
        lastInteractible.Reset();
        interactible.Reset();
        onNoInteractible.Raise();
        return;
    }
    interactible.Reset(TargetOn(hit.collider->gameObject()));
    // Compared before lastInteractible is overwritten, so the old target hears false ahead of the
    // new one's true, and a target still looked at hears no false.
    if (lastInteractible && !(lastInteractible == interactible)) Tell(lastInteractible, false);
    lastInteractible = interactible;
    Tell(interactible, true);
}
