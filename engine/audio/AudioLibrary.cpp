/*
 * Runs each recipe once at construction and keeps the results as shared clips. Get scans them in
 * recipe order, so of two clips with the same name the earlier is returned.
 */
#include "engine/audio/AudioLibrary.h"

#include <utility>

namespace hf {

AudioLibrary::AudioLibrary(const std::vector<AudioRecipe>& recipes, int sampleRate) : sampleRate_(sampleRate) {
    for (const auto& recipe : recipes) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = recipe.name;
        clip->frequency = sampleRate;
        clip->samples = recipe.make(sampleRate);
        clips_.push_back(std::move(clip));
    }
}

std::shared_ptr<const AudioClip> AudioLibrary::Get(std::string_view name) const {
    for (const auto& c : clips_)
        if (c->name == name) return c;
    return nullptr;
}

}  // namespace hf
