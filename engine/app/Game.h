#pragma once
// What the engine needs from a game to run it: scenes and services for each application run.
#include <string>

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
};

}  // namespace hf
