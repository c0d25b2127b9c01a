#pragma once
// A mono sound in memory: float samples in [-1, 1] at `frequency` samples per second.
#include <string>
#include <vector>

namespace hf {

struct AudioClip {
    std::string name;
    int frequency = 44100;  // samples per second
    std::vector<float> samples;

    float length() const { return static_cast<float>(samples.size()) / static_cast<float>(frequency); }  // s
};

}  // namespace hf
