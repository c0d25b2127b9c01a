#pragma once
// Easing curves: progress 0..1 in, shaped progress out (0 at 0, 1 at 1). OutElastic overshoots 1
// on the way, so values with hard limits clamp what it gives them.
namespace hf {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutElastic };

float Evaluate(Ease ease, float t);

}  // namespace hf
