/*
 * Builds one run of a game and tears it down again. The constructor seeds the random generator,
 * binds the services, registers the engine systems, boots the game and loads its entry scene, so
 * Frame has a scene to advance from the first call. The runtime is handed plain pointers into
 * Systems and into the application's own members, so those must outlive it.
 */
#include "engine/app/Application.h"

#include "engine/app/Game.h"
#include "engine/core/Random.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/CustomEventService.h"
#include "engine/services/EventLogService.h"
#include "engine/services/OnlineServices.h"
#include "engine/services/ProgressionEventService.h"

namespace hf {

// Platform services of one run, bound application-wide for the game to resolve.
struct Application::Systems {
    Systems(const Options& o, const std::vector<AudioRecipe>& sounds)
        : log(o.analyticsPath), audio(o.headless ? AudioOutput::Headless : AudioOutput::Device), clips(sounds) {}
    // Stays ahead of the three event services, whose initialisers take a reference to it.
    AnalyticsLog log;
    EventLogService eventLog{log};
    CustomEventService customEvents{log};
    ProgressionEventService progression{log};
    OnlineServices online;
    // Physics steps first, so navigation and tweens see this frame's poses.
    PhysicsWorld physics;
    NavigationSystem navigation;
    TweenSystem tweens;
    AudioSystem audio;
    AudioLibrary clips;
};

Application::Application(Game& game, PreferenceStore& store, std::uint32_t seed, Options options)
    : store_(store),
      notice_{options.startupNotice},
      saveFolder_{options.saveFolder},
      runtime_(std::make_unique<Runtime>()),
      systems_(std::make_unique<Systems>(options, game.SoundRecipes())) {
    // Seeded ahead of Boot and the scene load, so random draws made there follow from the seed
    // too.
    Random::InitState(seed);
    auto& services = runtime_->services();
    services.BindInstance(&systems_->log);
    services.BindInstance(&systems_->eventLog);
    services.BindInstance(&systems_->customEvents);
    services.BindInstance(&systems_->progression);
    services.BindInstance(&systems_->online);
    services.BindInstance(&notice_);
    services.BindInstance(&saveFolder_);
    runtime_->AddSystem(&systems_->physics);
    runtime_->AddSystem(&systems_->navigation);
    runtime_->AddSystem(&systems_->tweens);
    runtime_->AddSystem(&systems_->audio);
    services.BindInstance(&systems_->clips);
    // Boot comes after the bindings, so the game can resolve the services while it sets itself up.
    game.Boot(*runtime_, store);
    runtime_->scenes().LoadScene(game.EntryScene());
    // The entry scene is in place before the first frame, as a build's first scene is.
    runtime_->scenes().EndOfFrame();
}

Application::~Application() {
    // Default destruction runs in reverse order of declaration and would free systems_ first,
    // leaving the runtime with dangling pointers during its own teardown.
    runtime_.reset();
    systems_.reset();
}

void Application::Frame(float realDeltaSeconds) { runtime_->Frame(realDeltaSeconds); }

}  // namespace hf
