/*
 * Keeps two process-wide lists, dump sections and commands, which registrations join when
 * constructed with a name and leave through Reset when destroyed or assigned over. Both kinds draw
 * ids from one counter that is raised before use, so ids start at 1 and 0 marks a registration
 * that holds nothing. DumpAll walks the sections oldest first, while Invoke searches the commands
 * newest first. The Arg helpers let a command body check its arguments one by one and pass their
 * error text straight on.
 */
#include "engine/core/DebugRegistry.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {
struct StateEntry {
    std::uint64_t id;
    std::string name;
    DebugState::Dump dump;
};
struct CommandEntry {
    std::uint64_t id;
    std::string name;
    DevCommand::Run run;
};
struct Registry {
    std::vector<StateEntry> states;
    std::vector<CommandEntry> commands;
    std::uint64_t next = 0;
};
// Built on first use, so a static object in another file can register during start-up. Its
// constructor finishes after the registry exists, so it is also destroyed before the registry.
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

DebugState::DebugState(std::string name, Dump dump) : id_(++R().next) {
    R().states.push_back({id_, std::move(name), std::move(dump)});
}
// Only the id changes hands; the entry stays where it is in the list and keeps its order. The
// source is left with 0, so its destructor erases nothing.
DebugState::DebugState(DebugState&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
DebugState& DebugState::operator=(DebugState&& o) noexcept {
    if (this != &o) {
        // The old entry has to go before its id is overwritten, or nothing could erase it later.
        Reset();
        id_ = std::exchange(o.id_, 0);
    }
    return *this;
}
DebugState::~DebugState() { Reset(); }
void DebugState::Reset() {
    if (id_) std::erase_if(R().states, [id = id_](const StateEntry& e) { return e.id == id; });
    id_ = 0;
}

nlohmann::json DebugState::DumpAll() {
    // Starts as an object so that no sections gives {} and not null.
    nlohmann::json out = nlohmann::json::object();
    // Copy: a dump may not register, but keep iteration independent of the registry anyway.
    const auto states = R().states;
    for (auto& s : states) out[s.name] = s.dump();
    return out;
}

DevCommand::DevCommand(std::string name, Run run) : id_(++R().next) {
    R().commands.push_back({id_, std::move(name), std::move(run)});
}
DevCommand::DevCommand(DevCommand&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
DevCommand& DevCommand::operator=(DevCommand&& o) noexcept {
    if (this != &o) {
        Reset();
        id_ = std::exchange(o.id_, 0);
    }
    return *this;
}
DevCommand::~DevCommand() { Reset(); }
void DevCommand::Reset() {
    if (id_) std::erase_if(R().commands, [id = id_](const CommandEntry& e) { return e.id == id; });
    id_ = 0;
}

bool DevCommand::Exists(const std::string& name) {
    return std::any_of(R().commands.begin(), R().commands.end(), [&](const CommandEntry& e) { return e.name == name; });
}

bool DevCommand::Invoke(const std::string& name, const std::vector<CommandArg>& args, std::string& error) {
    auto& cmds = R().commands;
    // If ids 3 and 7 share a name, 7 answers; once 7 is erased, 3 answers again.
    for (auto it = cmds.rbegin(); it != cmds.rend(); ++it) {
        if (it->name != name) continue;
        // Copy: the command may end its own registration (a scene reload).
        auto run = it->run;
        return run(args, error);
    }
    error = "no live component answers " + name;
    return false;
}

DevCommand::Run DevCommand::NoArgs(std::function<void()> f) {
    return [f = std::move(f)](const std::vector<CommandArg>& args, std::string& error) {
        if (!args.empty()) {
            error = "takes no arguments";
            return false;
        }
        f();
        return true;
    };
}

bool ArgNumber(const std::vector<CommandArg>& args, std::size_t i, double& out, std::string& error) {
    // On failure `out` keeps its value. Positions count from 0 but messages from 1, so i = 0
    // reports "argument 1".
    if (i >= args.size() || !std::holds_alternative<double>(args[i])) {
        error = "argument " + std::to_string(i + 1) + " must be a number";
        return false;
    }
    out = std::get<double>(args[i]);
    return true;
}

bool ArgInt(const std::vector<CommandArg>& args, std::size_t i, int lo, int hi, int& out, std::string& error) {
    double v = 0;
    if (!ArgNumber(args, i, v, error)) return false;
    // Checked while still a double, since casting a value outside int's range is undefined. With
    // lo 0 and hi 10, 2.5 fails the floor test and 11 the upper bound; NaN fails the first test
    // because it never equals itself.
    if (v != std::floor(v) || v < lo || v > hi) {
        error = "argument " + std::to_string(i + 1) + " must be a whole number from " + std::to_string(lo) + " to " +
                std::to_string(hi);
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool ArgBool(const std::vector<CommandArg>& args, std::size_t i, bool& out, std::string& error) {
    if (i >= args.size() || !std::holds_alternative<bool>(args[i])) {
        error = "argument " + std::to_string(i + 1) + " must be true or false";
        return false;
    }
    out = std::get<bool>(args[i]);
    return true;
}

}  // namespace hf
