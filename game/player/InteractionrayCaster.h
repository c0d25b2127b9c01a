#pragma once
// The look-at ray: tells placeable objects when the camera points at them, so the HUD can offer
// to take or use them. Off while an object is held or about to be dropped.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/Physics.h"

#include <cstdint>

class CrosshairProbe;

class InteractionrayCaster final : public hf::Component {
public:
    static inline hf::Event<> onNoInteractible{"InteractionrayCaster.onNoInteractible"};

    std::uint32_t interactLayer = hf::kAllLayers;
    float raycastDistance = 1.f;  // m from the camera
    bool isActiveCaster = true;
    // The components answering the ray (an IRaycastTarget) looked at now and last frame.
    hf::Handle<hf::Component> interactible;
    hf::Handle<hf::Component> lastInteractible;

    void Taken(bool isTaken) { isActiveCaster = !isTaken; }
    void StopInteractRay(bool isStop) { isActiveCaster = !isStop; }

    void Update() override;

private:
    hf::Handle<CrosshairProbe> probe_;     // on the player
};
