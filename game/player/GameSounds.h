#pragma once
// The game's sounds by name, for whoever plays one. Null when nothing can be heard (no audio
// output this run) or the run has no sound library, so silent runs never synthesise one.
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string_view>

namespace hf {
class Services;
}

std::shared_ptr<const hf::AudioClip> FindSound(hf::Services* services, std::string_view name);
