#pragma once
// The application-wide bindings, installed at the start of every application run.
#include "engine/core/Services.h"

class ProjectInstaller final : public hf::Installer {
public:
    void InstallBindings(hf::Services& services) override;
};
