/*
 * Refuses an empty level, and otherwise logs the status as the event's name with the level as its
 * one parameter.
 */
#include "engine/services/ProgressionEventService.h"

#include "engine/core/Log.h"
#include "engine/services/AnalyticsLog.h"

#include <string>

namespace hf {

bool ProgressionEventService::Report(std::string_view status, std::string_view level) {
    if (level.empty()) {
        Log::Error("ProgressionEventService: a " + std::string(status) + " event needs a level name");
        return false;
    }
    return log_.Append("progression", status, {{"level", std::string(level)}});
}

}  // namespace hf
