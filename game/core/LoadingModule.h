#pragma once
class SceneLoader;

class LoadingModule {
public:
    explicit LoadingModule(SceneLoader& sceneLoader) : sceneLoader_(sceneLoader) {}
    // The index is kept for its callers; there is one core scene.
    void LoadCore(int index);

private:
    SceneLoader& sceneLoader_;
};
