/*
 * Refuses an empty name and passes any other on with null parameters, which leaves "params" out of
 * the JSON line.
 */
#include "engine/services/EventLogService.h"

#include "engine/core/Log.h"
#include "engine/services/AnalyticsLog.h"

namespace hf {

bool EventLogService::ReportEvent(std::string_view name) {
    if (name.empty()) {
        Log::Error("EventLogService: an event needs a name");
        return false;
    }
    return log_.Append("eventlog", name, nullptr);
}

}  // namespace hf
