#pragma once
// The game's sounds by name, from the run's sound library. Null when the run has no audio output
// or no library, as a bare scene in a test has neither.
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string_view>

namespace hf {
class Services;
}

std::shared_ptr<const hf::AudioClip> FindSound(hf::Services* services, std::string_view name);
