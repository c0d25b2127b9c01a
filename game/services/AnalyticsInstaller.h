#pragma once
// The application-wide analytics back ends: one log behind the event-log, custom-event and
// progression services, and the online-services platform.
#include "engine/core/Services.h"

class AnalyticsInstaller final : public hf::Installer {
public:
    void InstallBindings(hf::Services& services) override;
};
