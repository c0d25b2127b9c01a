#pragma once
#include "engine/core/Services.h"

#include <string>

namespace hf {
class Scene;
}

// Makes the scene's window manager from its template and binds it.
class UiInstaller final : public hf::Installer {
public:
    UiInstaller(hf::Scene& scene, std::string uiManagerTemplate) : scene_(scene), _uiManager(std::move(uiManagerTemplate)) {}
    void InstallBindings(hf::Services& services) override;

private:
    hf::Scene& scene_;
    std::string _uiManager;
};
