#pragma once
// What the engine needs from a game to run it: scenes, services and sounds for each application run.
#include "engine/audio/AudioRecipe.h"

#include <string>
#include <vector>

namespace hf {

class Runtime;
class PreferenceStore;

class Game {
public:
    virtual ~Game() = default;
    // Called at the start of every application run (a relaunch is a new run on the same store).
    virtual void Boot(Runtime& runtime, PreferenceStore& store) = 0;
    // The first scene of the build; loaded before the first frame.
    virtual std::string EntryScene() const = 0;
    // Synthesised into the run's AudioLibrary before Boot.
    virtual std::vector<AudioRecipe> SoundRecipes() const { return {}; }
};

}  // namespace hf
