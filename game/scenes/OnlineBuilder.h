#pragma once
// The farm's online pieces: the ad reporters, the connectivity watcher with its panel, and the
// ammunition offers on the HUD.
namespace hf {
class Scene;
class Transform;
}  // namespace hf

namespace OnlineBuilder {
void Build(hf::Scene& scene, hf::Transform& hud);
}
