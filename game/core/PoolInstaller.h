#pragma once
#include "engine/core/Services.h"

namespace hf {
class Scene;
}

// Makes the scene's shared pool on an object named "Pool" and binds it.
class PoolInstaller final : public hf::Installer {
public:
    explicit PoolInstaller(hf::Scene& scene) : scene_(scene) {}
    void InstallBindings(hf::Services& services) override;

private:
    hf::Scene& scene_;
};
