#pragma once
// Every sound of the game, synthesised at start-up from short recipes, looked up by name.
// The same sample rate always gives the same samples.
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class AudioLibrary {
public:
    explicit AudioLibrary(int sampleRate = 44100);

    // Null when no clip has that name.
    std::shared_ptr<const AudioClip> Get(std::string_view name) const;
    const std::vector<std::shared_ptr<const AudioClip>>& clips() const { return clips_; }
    int sampleRate() const { return sampleRate_; }

    // shot_shotgun, shot_revolver, shot_pistol, shot_uzi, shot_rifle, reload, empty_click,
    // axe_swing, footstep, land, zombie_bite, zombie_growl, coin, ambience_day, ambience_night.
    static const std::vector<std::string>& Names();

private:
    int sampleRate_;
    std::vector<std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace hf
