#pragma once
// The game as the engine runs it: scenes, templates and application services for each run.
#include "engine/app/Game.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"

#include <vector>

namespace hf {
class Services;
}  // namespace hf

class HarrowfieldGame final : public hf::Game {
public:
    void Boot(hf::Runtime& runtime, hf::PreferenceStore& store) override;
    std::string EntryScene() const override;
    std::vector<hf::AudioRecipe> SoundRecipes() const override;

private:
    void ChooseBoard(hf::Services& services);
    hf::Subscription firstScene_;
    std::vector<hf::DebugState> states_;
};
