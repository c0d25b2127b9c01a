#pragma once
// Easing curves: progress 0..1 in, shaped progress out (0 at 0, 1 at 1).
namespace hf {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

float Evaluate(Ease ease, float t);

}  // namespace hf
