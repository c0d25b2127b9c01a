/*
 * Copies each setting back from a freshly built `Defaults`; a field left out here would keep its
 * old value.
 */
#include "engine/render/RenderSettings.h"

namespace hf {

void RenderSettings::Reset() {
    const Defaults d;
    skyColor = d.skyColor;
    ambientColor = d.ambientColor;
    ambientIntensity = d.ambientIntensity;
    fog = d.fog;
    fogColor = d.fogColor;
    fogDensity = d.fogDensity;
    shadowDistance = d.shadowDistance;
    groundBounce = d.groundBounce;
}

}  // namespace hf
