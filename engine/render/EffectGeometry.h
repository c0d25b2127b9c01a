#pragma once
// The camera-facing quads of particles, flashes and trails, built on the CPU each frame and
// ordered far to near for blending. Kept apart from the GL code so it can be checked headless.
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace hf {

class Camera;
class TrailRenderer;

struct EffectVertex {
    glm::vec3 position;  // m, world
    glm::vec2 corner;    // -1..1 across the quad; the shader rounds particles off with it
    glm::vec4 color;
};

// Holds its buffers from frame to frame, so a screen full of particles allocates nothing.
class EffectGeometry {
public:
    // Two triangles per quad, of every enabled ParticleBurst, Flash and TrailRenderer.
    const std::vector<EffectVertex>& Build(const Camera& camera);

private:
    struct Quad {
        std::array<EffectVertex, 4> corners;  // around the quad
        float depth;                          // m along the camera's forward
    };
    void Billboard(const glm::vec3& centre, float size, const Color& color);
    void Strip(const TrailRenderer& trail);

    glm::vec3 eye_{0.f}, forward_{0.f}, right_{0.f}, up_{0.f};
    std::vector<Quad> quads_;
    std::vector<std::pair<float, std::uint32_t>> order_;
    std::vector<EffectVertex> vertices_;
};

}  // namespace hf
