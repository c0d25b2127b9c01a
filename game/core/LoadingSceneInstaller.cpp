/*
 * Registers what the transition scene's routine needs: the progress screen is looked up among the
 * scene's objects, while the starter is created on a new object.
 */
#include "game/core/LoadingSceneInstaller.h"

#include "engine/core/Scene.h"
#include "game/core/LoadingSceneStarter.h"
#include "game/core/SceneLoaderScreen.h"

void LoadingSceneInstaller::InstallBindings(hf::Services& services) {
    services.BindInstance<SceneLoaderScreen>(scene_.FindObjectOfType<SceneLoaderScreen>(true));
    auto* starter = scene_.CreateGameObject("LoadingSceneStarter")->AddComponent<LoadingSceneStarter>();
    services.BindInstance<LoadingSceneStarter>(starter);
}
