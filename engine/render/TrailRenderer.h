#pragma once
// A straight streak from `start` to `end` that fades out over `fadeTime` of game time, as shot
// tracers and muzzle streaks are. Show() places it and restarts the fade. The renderer draws it
// as a camera-facing strip, tapering from startWidth to endWidth and shading from startColor to
// endColor along its length.
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {

class TrailRenderer final : public Component {
public:
    ~TrailRenderer() override;

    glm::vec3 start{0.f}, end{0.f};  // m, world
    float startWidth = 0.04f, endWidth = 0.02f;  // m
    Color startColor{1.f, 0.95f, 0.6f, 1.f};
    Color endColor{1.f, 0.8f, 0.3f, 0.4f};
    float fadeTime = 0.12f;  // s from fully shown to gone

    void Show(const glm::vec3& from, const glm::vec3& to);
    void Hide() { remaining_ = 0.f; }
    bool isPlaying() const { return remaining_ > 0.f; }
    // 1 just after Show, falling to 0 as the fade runs out.
    float opacity() const { return fadeTime > 0.f ? remaining_ / fadeTime : 0.f; }

    // Every enabled trail of a live scene, in the order they were enabled.
    static const std::vector<TrailRenderer*>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    float remaining_ = 0.f;  // s
};

}  // namespace hf
