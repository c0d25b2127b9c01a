#pragma once
#include "engine/core/Services.h"

namespace hf {
class Scene;
}

// Binds the transition scene's progress screen and creates its starter.
class LoadingSceneInstaller final : public hf::Installer {
public:
    explicit LoadingSceneInstaller(hf::Scene& scene) : scene_(scene) {}
    void InstallBindings(hf::Services& services) override;

private:
    hf::Scene& scene_;
};
