/*
 * Creates one AnalyticsLog with collection off and binds the services that write to it, so a
 * single switch on the log governs them together.
 */
#include "game/services/AnalyticsInstaller.h"

#include "engine/services/AnalyticsLog.h"
#include "engine/services/CustomEventService.h"
#include "engine/services/EventLogService.h"
#include "engine/services/OnlineServices.h"
#include "engine/services/OperatingSystem.h"
#include "engine/services/ProgressionEventService.h"

void AnalyticsInstaller::InstallBindings(hf::Services& services) {
    // Headless runs print their facts instead of filling the player's analytics file.
    auto* log = services.BindSingle(
        std::make_shared<hf::AnalyticsLog>(hf::OperatingSystem::IsHeadless() ? std::string() : hf::AnalyticsLog::DefaultPath()));
    // Nothing is collected before EventLogInit has started.
    log->SetDataCollectionEnabled(false);
    services.BindSingle(std::make_shared<hf::EventLogService>(*log));
    services.BindSingle(std::make_shared<hf::CustomEventService>(*log));
    // The factory holds a plain pointer to the log, so the container has to keep the log alive for
    // as long as this service may still be made.
    services.BindLazy<hf::ProgressionEventService>(
        [log](hf::Services&) { return std::make_shared<hf::ProgressionEventService>(*log); });
    services.BindSingle(std::make_shared<hf::OnlineServices>());
}
