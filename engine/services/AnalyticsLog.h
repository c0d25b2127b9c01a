#pragma once
// The local analytics back end: every reported fact becomes one JSON line in a file, and is
// announced through onReported (the simulator prints it). The file is bounded: before a line
// would take it past the limit it is renamed to PATH.1 (replacing the previous one) and a fresh
// file starts, so the log never holds more than twice the limit. Lines carry a sequence number
// and the frame, never the wall clock, so the same run writes the same bytes.
#include "engine/core/Event.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace hf {

struct AnalyticsRecord {
    std::string service;    // "eventlog", "custom" or "progression"
    std::string name;
    nlohmann::json params;  // an object of numbers, booleans and texts; null for "eventlog"
    std::uint64_t seq = 0;  // 1 for the first fact this log reported
    std::int64_t frame = 0; // the clock's frameCount when it was reported

    // {"service", "name", "params" (when not null), "seq", "frame"} in that order.
    std::string ToJsonLine() const;
    const std::string& TraceName() const { return name; }
};

class AnalyticsLog {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1u << 20;

    // An empty path keeps the log off the disk; facts are still reported.
    explicit AnalyticsLog(std::string path = DefaultPath(), std::uintmax_t maxBytes = kDefaultMaxBytes);
    // $XDG_STATE_HOME/harrowfield/analytics.jsonl, else ~/.local/state/harrowfield/analytics.jsonl.
    static std::string DefaultPath();

    const std::string& path() const { return path_; }
    void SetPath(std::string path);
    void SetMaxBytes(std::uintmax_t maxBytes) { maxBytes_ = maxBytes; }

    // Off: nothing is written and nothing is reported.
    void SetDataCollectionEnabled(bool enabled) { dataCollectionEnabled_ = enabled; }
    bool dataCollectionEnabled() const { return dataCollectionEnabled_; }

    // False when data collection is off. A file that cannot be written is reported once.
    bool Append(std::string_view service, std::string_view name, nlohmann::json params);

    static inline Event<const AnalyticsRecord&> onReported{"AnalyticsLog.onReported"};

private:
    void Write(const std::string& line);

    std::string path_;
    std::uintmax_t maxBytes_;
    bool dataCollectionEnabled_ = true;
    bool writeFailureReported_ = false;
    std::uint64_t seq_ = 0;
};

}  // namespace hf
