#pragma once
// Every scene change goes through the transition scene, which then loads the target.
#include <string>

class SceneLoader {
public:
    static constexpr const char* LoadingScene = "LoadingScene";
    void LoadScene(const std::string& sceneName);
    const std::string& GetSceneToLoad() const { return _sceneToLoad; }

private:
    std::string _sceneToLoad;
};
