#pragma once
#include <string>

namespace hf {
class Game;
}

// Plays in a window until it is closed. With `screenshotPath`, runs `afterSeconds` of fixed
// 1/60 s frames, writes the last frame as a PNG and exits (0 when written).
int RunDesktop(hf::Game& game, const std::string& prefsPath, unsigned seed, const std::string& screenshotPath,
               double afterSeconds);
