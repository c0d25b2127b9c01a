/*
 * Start lifts the collection block that AnalyticsInstaller sets, on the log resolved in Inject.
 */
#include "game/services/EventLogInit.h"

#include "engine/core/Services.h"
#include "engine/services/AnalyticsLog.h"

void EventLogInit::Inject(hf::Services& services) { log_ = services.Resolve<hf::AnalyticsLog>(); }

void EventLogInit::Start() {
    if (log_) log_->SetDataCollectionEnabled(true);
}
