#pragma once
// Runs the transition scene: release unused assets, then load the target with a progress bar.
#include "engine/core/Component.h"

class SceneLoader;
class SceneLoaderScreen;

class LoadingSceneStarter final : public hf::Component {
public:
    void Inject(hf::Services& services) override;
    void Start() override;

private:
    hf::Routine Run();
    SceneLoader* sceneLoader_ = nullptr;
    SceneLoaderScreen* screen_ = nullptr;
};
