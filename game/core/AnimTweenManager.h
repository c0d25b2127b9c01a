#pragma once
// The HUD's small animations: a pop, a squash and a move, shared by the HUD, the key icons, the
// leaderboard view and the quest panel so they all move alike. Each returns the running tween,
// so a caller that pops the same thing again can stop the last one first.
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

#include <glm/glm.hpp>

#include <functional>

namespace hf {
class Transform;
}

namespace AnimTweenManager {

// Swells to `scale` with an elastic ease over `time` s and shrinks back to 1 over as long, on
// real time, so it also plays over a paused game.
hf::TweenSequence DoScaleShake(hf::Transform& transform, float scale, float time);
// Squashes: the height to `scale` and the width to twice that over `time`/2 s, then both back.
hf::TweenSequence DoScaleShakeY(hf::Transform& transform, float scale, float time);
// A straight move to `end` in `time` s, then `onComplete` when given.
hf::Tween DoMoveToPoint(hf::Transform& transform, const glm::vec3& end, float time, std::function<void()> onComplete = nullptr);

}  // namespace AnimTweenManager
