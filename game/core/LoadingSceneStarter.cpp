/*
 * Runs the transition in one routine: it waits for the unused assets to be unloaded, then asks the
 * scene loader which scene to open and passes the load's progress to the screen each frame.
 * Without a loader the routine ends after the unload; without a screen the load goes on with no
 * progress shown.
 */
#include "game/core/LoadingSceneStarter.h"

#include "engine/core/Runtime.h"
#include "engine/core/Services.h"
#include "game/core/SceneLoader.h"
#include "game/core/SceneLoaderScreen.h"

void LoadingSceneStarter::Inject(hf::Services& services) {
    sceneLoader_ = services.Resolve<SceneLoader>();
    screen_ = services.Resolve<SceneLoaderScreen>();
}

void LoadingSceneStarter::Start() { StartRoutine(Run()); }

hf::Routine LoadingSceneStarter::Run() {
    auto& scenes = hf::Runtime::Current()->scenes();
    auto release = scenes.UnloadUnusedAssets();
    // Named first: g++ 12 destroys a capturing lambda twice when it is made inside co_await.
    auto released = [release] { return release->isDone; };
    co_await hf::WaitUntil(released);
    if (!sceneLoader_) co_return;
    auto load = scenes.LoadSceneAsync(sceneLoader_->GetSceneToLoad());
    while (!load->isDone) {
        if (screen_) screen_->SetProgress(load->progress);
        co_await hf::NextFrame();
    }
}
