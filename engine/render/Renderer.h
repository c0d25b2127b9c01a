#pragma once
// Draws every enabled MeshRenderer from the main camera with OpenGL 3.3 core: Lambert lighting
// from the directional lights over a hemisphere ambient, shadows from the first shadowing light
// (on level ground read from a GroundLightMap, elsewhere from a shadow map),
// exponential fog, see-through objects after solid ones, and highlight outlines; then the
// effects (particle bursts, flashes, trails) as blended camera-facing quads over it all.
#include <memory>

namespace hf {

// Milliseconds of GPU and driver work per pass of the last frame, each pass finished before the
// next starts; all zero unless timing is on.
struct RenderPassTimes {
    double prepare = 0.0;  // collecting, sorting and uploading the instances
    double shadow = 0.0;
    double opaque = 0.0;
    double blendedAndOutlines = 0.0;  // outlines, see-through objects and effects
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current GL 3.3 core context. False, with the reason logged, if a shader fails.
    bool Init();
    // Into the framebuffer bound now, which needs a depth and a stencil buffer. With no camera
    // it only clears to the sky colour.
    void Render(int widthPixels, int heightPixels);
    // Waits for each pass to finish and times it: slower frames, for benchmarks.
    void SetPassTiming(bool on);
    const RenderPassTimes& passTimes() const;
    // Frees the GL objects; the context must still be current.
    void Shutdown();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hf
