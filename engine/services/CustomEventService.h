#pragma once
// Named analytics events with parameters, written to the analytics log as service "custom".
// Parameters are a JSON object whose values are numbers, booleans or texts, as the real
// collectors accept; anything else is refused with an error line.
#include <nlohmann/json.hpp>

#include <string_view>

namespace hf {

class AnalyticsLog;

class CustomEventService {
public:
    explicit CustomEventService(AnalyticsLog& log) : log_(log) {}
    // False when the fact was not reported: data collection is off, or the name or the
    // parameters are unfit.
    bool ReportEvent(std::string_view name, const nlohmann::json& params = nlohmann::json::object());

private:
    AnalyticsLog& log_;
};

}  // namespace hf
