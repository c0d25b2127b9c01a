#pragma once
// Level progression facts, written to the analytics log as service "progression": the name is
// the status ("start", "complete" or "fail") and the parameters carry {"level": LEVEL}.
#include <string_view>

namespace hf {

class AnalyticsLog;

class ProgressionEventService {
public:
    explicit ProgressionEventService(AnalyticsLog& log) : log_(log) {}
    // Each is false when the fact was not reported: data collection is off, or the level is empty.
    bool Start(std::string_view level) { return Report("start", level); }
    bool Complete(std::string_view level) { return Report("complete", level); }
    bool Fail(std::string_view level) { return Report("fail", level); }

private:
    bool Report(std::string_view status, std::string_view level);
    AnalyticsLog& log_;
};

}  // namespace hf
