/*
 * Keeps a streak's end points and a countdown of its fade: Show() fills the countdown, Update()
 * drains it by game time down to zero, and enabling or disabling enters or removes the trail in
 * the list All() returns.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace hf {

TrailRenderer::~TrailRenderer() { Delist(*this); }

void TrailRenderer::OnEnable() { Enlist(*this); }

void TrailRenderer::OnDisable() {
    Delist(*this);
    Hide();
}

const std::vector<TrailRenderer*>& TrailRenderer::All() { return EnabledOfRun<TrailRenderer>(); }

void TrailRenderer::Show(const glm::vec3& from, const glm::vec3& to) {
    start = from;
    end = to;
    remaining_ = std::max(fadeTime, 0.f);
}

void TrailRenderer::Update() { remaining_ = std::max(remaining_ - Time::Current().deltaTime, 0.f); }

}  // namespace hf
