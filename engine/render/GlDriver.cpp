/*
 * Tells a CPU rasteriser by looking for known names in the driver's renderer string; a null string
 * counts as empty, hence false.
 */
#include "engine/render/GlDriver.h"

#include <epoxy/gl.h>

#include <string_view>

namespace hf {

bool IsSoftwareGl() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    for (const std::string_view rasteriser : {"llvmpipe", "softpipe", "swrast"})
        if (renderer.find(rasteriser) != std::string_view::npos) return true;
    return false;
}

}  // namespace hf
