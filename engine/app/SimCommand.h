#pragma once
// The simulator's script grammar: one command per line, parsed before anything runs.
#include "engine/core/DebugRegistry.h"

#include <optional>
#include <string>
#include <vector>

namespace hf {

struct SimCommand {
    std::string verb;                   // "run", "click", "key", ...
    std::vector<std::string> words;     // the raw arguments
    std::vector<double> numbers;        // numeric arguments, where the verb takes them
    std::vector<CommandArg> args;       // `command` arguments
    int line = 0;
};

// Empty optional for blank and comment lines; `error` is set for a malformed line.
std::optional<SimCommand> ParseSimCommand(const std::string& text, int line, std::string& error);

}  // namespace hf
