/*
 * Remembers the target scene's name, then switches to the transition scene.
 */
#include "game/core/SceneLoader.h"

#include "engine/core/Runtime.h"

void SceneLoader::LoadScene(const std::string& sceneName) {
    _sceneToLoad = sceneName;
    if (auto* rt = hf::Runtime::Current()) rt->scenes().LoadScene(LoadingScene);
}
