/*
 * Writes each line to stderr, unless muted, and then to the registered sinks in the order they
 * were added. One shared state holds the sink list, the stderr switch and a count of live capture
 * sinks. Because it is a count, captures can nest, and stderr returns only once the last has gone.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace hf {
namespace {
struct LogState {
    std::vector<LogSink*> sinks;
    bool stderrEnabled = true;
    int quieting = 0;
};
// Built on first use, so logging already works during static initialisation elsewhere.
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.stderrEnabled && s.quieting == 0) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    // Copy: a sink may remove itself while writing.
    const auto sinks = s.sinks;
    for (auto* sink : sinks) sink->Write(level, text);
}

void Log::AddSink(LogSink* sink) { State().sinks.push_back(sink); }
// Drops every entry for the sink, so one call undoes repeated adds.
void Log::RemoveSink(LogSink* sink) { std::erase(State().sinks, sink); }
void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

CaptureLogSink::CaptureLogSink() {
    ++State().quieting;
    Log::AddSink(this);
}
CaptureLogSink::~CaptureLogSink() {
    Log::RemoveSink(this);
    --State().quieting;
}
bool CaptureLogSink::Contains(std::string_view fragment) const { return Count(fragment) > 0; }
int CaptureLogSink::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const Line& l) { return l.text.find(fragment) != std::string::npos; }));
}

}  // namespace hf
