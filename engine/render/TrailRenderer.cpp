/*
 * Keeps a registry of enabled trails, which a component joins on enable and leaves on disable or
 * destruction, and counts each trail's fade down by the frame's delta time.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace hf {
namespace {
std::vector<TrailRenderer*>& Registry() {
    static std::vector<TrailRenderer*> trails;
    return trails;
}
}  // namespace

// Erases here too, so no dangling pointer stays registered if OnDisable did not run first.
TrailRenderer::~TrailRenderer() { std::erase(Registry(), this); }

void TrailRenderer::OnEnable() { Registry().push_back(this); }

void TrailRenderer::OnDisable() {
    std::erase(Registry(), this);
    Hide();
}

const std::vector<TrailRenderer*>& TrailRenderer::All() { return Registry(); }

void TrailRenderer::Show(const glm::vec3& from, const glm::vec3& to) {
    start = from;
    end = to;
    remaining_ = std::max(fadeTime, 0.f);
}

void TrailRenderer::Update() { remaining_ = std::max(remaining_ - Time::deltaTime, 0.f); }

}  // namespace hf
