#include "engine/render/EffectGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Flash.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>

namespace hf {
namespace {
glm::vec4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

void EffectGeometry::Billboard(const glm::vec3& centre, float size, const Color& color) {
    const float depth = glm::dot(centre - eye_, forward_);
    if (size <= 0.f || color.a <= 0.f || depth <= 0.f) return;
    const glm::vec3 r = right_ * (size * 0.5f), u = up_ * (size * 0.5f);
    const glm::vec4 c = Rgba(color);
    quads_.push_back({{EffectVertex{centre - r - u, {-1.f, -1.f}, c}, EffectVertex{centre + r - u, {1.f, -1.f}, c},
                       EffectVertex{centre + r + u, {1.f, 1.f}, c}, EffectVertex{centre - r + u, {-1.f, 1.f}, c}},
                      depth});
}

// Widened sideways to the line of sight, so it shows its full width from any angle but along
// its own length.
void EffectGeometry::Strip(const TrailRenderer& trail) {
    const glm::vec3 a = trail.start, b = trail.end;
    if (glm::dot(a - eye_, forward_) <= 0.f && glm::dot(b - eye_, forward_) <= 0.f) return;
    const glm::vec3 mid = (a + b) * 0.5f;
    const glm::vec3 side = glm::cross(b - a, mid - eye_);
    const float length = glm::length(side);
    if (length < 1e-6f) return;
    const glm::vec3 across = side / length;
    glm::vec4 ca = Rgba(trail.startColor), cb = Rgba(trail.endColor);
    ca.a *= trail.opacity();
    cb.a *= trail.opacity();
    const glm::vec3 wa = across * (trail.startWidth * 0.5f), wb = across * (trail.endWidth * 0.5f);
    // The corner's x runs across the strip only, so the shader softens its edges, not its ends.
    quads_.push_back({{EffectVertex{a - wa, {-1.f, 0.f}, ca}, EffectVertex{a + wa, {1.f, 0.f}, ca},
                       EffectVertex{b + wb, {1.f, 0.f}, cb}, EffectVertex{b - wb, {-1.f, 0.f}, cb}},
                      glm::dot(mid - eye_, forward_)});
}

const std::vector<EffectVertex>& EffectGeometry::Build(const Camera& camera) {
    const Transform& view = camera.transform();
    eye_ = view.position();
    forward_ = view.forward();
    right_ = view.right();
    up_ = view.up();
    quads_.clear();
    for (const ParticleBurst* burst : ParticleBurst::All())
        for (const Particle& p : burst->particles()) Billboard(p.position, burst->SizeOf(p), burst->ColorOf(p));
    for (const Flash* flash : Flash::All())
        if (flash->isPlaying()) Billboard(flash->transform().position(), flash->currentSize(), flash->currentColor());
    for (const TrailRenderer* trail : TrailRenderer::All())
        if (trail->isPlaying()) Strip(*trail);
    // Far to near blends correctly without depth writes. Sorting small keys instead of whole
    // quads keeps it cheap; the index settles ties the same way each time.
    order_.resize(quads_.size());
    for (std::size_t i = 0; i < quads_.size(); ++i) order_[i] = {-quads_[i].depth, static_cast<std::uint32_t>(i)};
    std::sort(order_.begin(), order_.end());
    vertices_.clear();
    for (const auto& [key, index] : order_)
        for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(quads_[index].corners[static_cast<std::size_t>(i)]);
    return vertices_;
}

}  // namespace hf
