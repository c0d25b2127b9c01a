#pragma once
// What live subsystems show to tools: a state section for `dump state` and developer commands
// for `command Component.Method`. Both registrations end with their owner (RAII members).
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace hf {

using CommandArg = std::variant<bool, double, std::string>;

class DebugState {
public:
    using Dump = std::function<nlohmann::json()>;
    DebugState() = default;
    DebugState(std::string name, Dump dump);
    DebugState(DebugState&& other) noexcept;
    DebugState& operator=(DebugState&& other) noexcept;
    DebugState(const DebugState&) = delete;
    DebugState& operator=(const DebugState&) = delete;
    ~DebugState();

    // Sections in registration order; a later section with the same name replaces the earlier.
    static nlohmann::json DumpAll();

private:
    void Reset();
    std::uint64_t id_ = 0;
};

class DevCommand {
public:
    // Returns false with `error` set when the command cannot be carried out.
    using Run = std::function<bool(const std::vector<CommandArg>& args, std::string& error)>;
    DevCommand() = default;
    DevCommand(std::string name, Run run);
    DevCommand(DevCommand&& other) noexcept;
    DevCommand& operator=(DevCommand&& other) noexcept;
    DevCommand(const DevCommand&) = delete;
    DevCommand& operator=(const DevCommand&) = delete;
    ~DevCommand();

    static bool Exists(const std::string& name);
    // The most recent registration of a name wins (the live scene's component).
    static bool Invoke(const std::string& name, const std::vector<CommandArg>& args, std::string& error);

    // Wraps a method without arguments.
    static Run NoArgs(std::function<void()> f);

private:
    void Reset();
    std::uint64_t id_ = 0;
};

// Argument helpers for command bodies.
bool ArgNumber(const std::vector<CommandArg>& args, std::size_t i, double& out, std::string& error);
bool ArgBool(const std::vector<CommandArg>& args, std::size_t i, bool& out, std::string& error);
// A whole number within [lo, hi]: a command never hands a body a value its int cannot hold.
bool ArgInt(const std::vector<CommandArg>& args, std::size_t i, int lo, int hi, int& out, std::string& error);

}  // namespace hf
