#pragma once
// A named sound made in code: `make` returns mono samples in [-1, 1] at the rate it is given.
// The same rate must always give the same samples.
#include <functional>
#include <string>
#include <vector>

namespace hf {

struct AudioRecipe {
    std::string name;
    std::function<std::vector<float>(int sampleRate)> make;
};

}  // namespace hf
