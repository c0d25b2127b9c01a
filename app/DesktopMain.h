#pragma once
#include <iosfwd>
#include <string>

namespace hf {
class Game;
class PreferenceStore;
}  // namespace hf

// The window to open: its size in pixels, and the display's density (0: as the display reports it).
struct WindowShape {
    int width = 1280;
    int height = 720;
    float dpi = 0.f;
};

// Plays in a window until it is closed. With `screenshotPath`, runs `afterSeconds` of fixed
// 1/60 s frames, writes the last frame as a PNG and exits (0 when written).
int RunDesktop(hf::Game& game, const std::string& prefsPath, unsigned seed, const std::string& screenshotPath,
               double afterSeconds, const WindowShape& shape);

// Plays a simulator script in a window, exactly as `harrowfield sim` would (its JSON lines go to
// standard output), runs `afterSeconds` more frames and writes the last frame as a PNG. 0 when
// written, 2 for a malformed script (nothing runs then), 1 without a window or when the PNG
// cannot be written.
int RunScriptedScreenshot(hf::Game& game, hf::PreferenceStore& store, const std::string& startupNotice, unsigned seed,
                          std::istream& script, const std::string& screenshotPath, double afterSeconds, const WindowShape& shape);
