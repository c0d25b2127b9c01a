#pragma once
// What the current OpenGL driver is; needs a current context.

namespace hf {

// True on a CPU rasteriser (llvmpipe, softpipe, swrast), where every fragment and texel costs
// processor time.
bool IsSoftwareGl();

}  // namespace hf
