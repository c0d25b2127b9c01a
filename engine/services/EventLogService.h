#pragma once
// Named analytics events without parameters, written to the analytics log as service "eventlog".
#include <string_view>

namespace hf {

class AnalyticsLog;

class EventLogService {
public:
    explicit EventLogService(AnalyticsLog& log) : log_(log) {}
    // False when the fact was not reported: data collection is off, or the name is empty.
    bool ReportEvent(std::string_view name);

private:
    AnalyticsLog& log_;
};

}  // namespace hf
