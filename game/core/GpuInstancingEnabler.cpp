/*
 * Hands the object's mesh renderer an empty property block on waking; without a renderer nothing
 * happens.
 */
#include "game/core/GpuInstancingEnabler.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void GpuInstancingEnabler::Awake() {
    if (auto* r = gameObject().GetComponent<hf::MeshRenderer>()) r->SetPropertyBlock({});
}
