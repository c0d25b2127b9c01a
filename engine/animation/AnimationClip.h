#pragma once
// A named stretch of motion. Characters here are posed procedurally, so a clip is its name (which
// ProceduralPose maps to a motion), its length and its events; there are no keyframes.
#include <string>
#include <vector>

namespace hf {

struct AnimationEvent {
    float time = 0.f;  // normalized: 0 is the start of the clip, 1 its end
    std::string name{};  // the Animator listeners it calls
    std::string stringParameter{};
};

struct AnimationClip {
    std::string name{};
    float length = 1.f;  // s at speed 1, > 0
    bool loop = true;
    std::vector<AnimationEvent> events{};
};

}  // namespace hf
