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
    std::vector<SimCommand> body;       // `repeat`: the block run numbers[0] times
    int line = 0;
};

// Empty optional for blank and comment lines; `error` is set for a malformed line.
std::optional<SimCommand> ParseSimCommand(const std::string& text, int line, std::string& error);

// Gathers lines into top-level commands. `repeat N` opens a block that a line `end` closes; the
// block comes out as one command once it is closed, so a reader of standard input runs it only
// when its `end` has arrived. Blocks nest.
class SimScriptReader {
public:
    // The top-level command this line completes, if any; `error` is set for a malformed line.
    std::optional<SimCommand> Add(const std::string& text, int line, std::string& error);
    // At the end of the script: the error for a block left open, with the line that opened it.
    std::string Finish(int& line) const;

private:
    std::vector<SimCommand> open_;
};

}  // namespace hf
