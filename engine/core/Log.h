#pragma once
// Diagnostic lines with sinks: stderr by default, a capture sink in tests, the simulator's output.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

enum class LogLevel { Info, Warning, Error };
const char* LogLevelName(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // While any sink other than the default is installed, stderr stays quiet.
    static void SetStderrEnabled(bool enabled);
};

// Installs a sink for its lifetime.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink& sink) : sink_(sink) { Log::AddSink(&sink_); }
    ~ScopedLogSink() { Log::RemoveSink(&sink_); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink& sink_;
};

// Collects lines for assertions; also silences stderr while alive.
class CaptureLogSink final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    CaptureLogSink();
    ~CaptureLogSink() override;
    void Write(LogLevel level, std::string_view text) override { lines.push_back({level, std::string(text)}); }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    std::vector<Line> lines;
};

// "{0} and {1}" placeholder formatting, as the game's messages are written.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    std::vector<std::string> values;
    (([&] {
         std::ostringstream s;
         s << args;
         values.push_back(s.str());
     }()),
     ...);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const auto close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                bool digits = true;
                std::size_t index = 0;
                for (std::size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') digits = false;
                    else index = index * 10 + static_cast<std::size_t>(pattern[k] - '0');
                }
                if (digits && index < values.size()) {
                    out += values[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

// The engine's text for a bool, as the game's log lines print it.
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace hf
