#pragma once
// Sounds synthesised once, when the library is made, from the recipes it is given; looked up by
// name.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecipe.h"

#include <memory>
#include <string_view>
#include <vector>

namespace hf {

class AudioLibrary {
public:
    // The clips keep the recipes' order.
    explicit AudioLibrary(const std::vector<AudioRecipe>& recipes, int sampleRate = 44100);

    // Null when no clip has that name.
    std::shared_ptr<const AudioClip> Get(std::string_view name) const;
    const std::vector<std::shared_ptr<const AudioClip>>& clips() const { return clips_; }
    int sampleRate() const { return sampleRate_; }

private:
    int sampleRate_;
    std::vector<std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace hf
