#include "engine/app/Application.h"

#include "engine/app/Game.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"

namespace hf {

struct Application::Systems {};

Application::Application(Game& game, PreferenceStore& store, std::uint32_t seed)
    : store_(store), runtime_(std::make_unique<Runtime>()), systems_(std::make_unique<Systems>()) {
    Random::InitState(seed);
    Input::ResetAll();
    game.Boot(*runtime_, store);
    runtime_->scenes().LoadScene(game.EntryScene());
    // The entry scene is in place before the first frame, as a build's first scene is.
    runtime_->scenes().EndOfFrame();
}

Application::~Application() {
    runtime_.reset();
    systems_.reset();
}

void Application::Frame(float realDeltaSeconds) { runtime_->Frame(realDeltaSeconds); }

}  // namespace hf
