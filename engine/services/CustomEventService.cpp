/*
 * Checks a named event and its parameters before passing them to the analytics log; the first
 * fault found is logged and refuses the whole event.
 */
#include "engine/services/CustomEventService.h"

#include "engine/core/Log.h"
#include "engine/services/AnalyticsLog.h"

#include <string>

namespace hf {

bool CustomEventService::ReportEvent(std::string_view name, const nlohmann::json& params) {
    const std::string event(name);
    if (event.empty()) {
        Log::Error("CustomEventService: an event needs a name");
        return false;
    }
    if (!params.is_object()) {
        Log::Error("CustomEventService: parameters of " + event + " must be an object");
        return false;
    }
    // Null, arrays and nested objects are refused as values, while an empty object passes.
    for (const auto& [key, value] : params.items()) {
        if (!value.is_number() && !value.is_boolean() && !value.is_string()) {
            Log::Error("CustomEventService: parameter " + key + " of " + event +
                       " must be a number, a boolean or a text");
            return false;
        }
    }
    return log_.Append("custom", name, params);
}

}  // namespace hf
