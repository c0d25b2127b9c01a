#pragma once
// The desktop front end's window: an SDL2 window with an OpenGL 3.3 core context, the event
// pump that fills Input, and the frame drawn as the 3D scene with the widgets on top.
// Works on a real display, under Xvfb, and with SDL_VIDEODRIVER=offscreen. One window is open
// at a time: it owns the Dear ImGui context.
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace hf {

// Milliseconds per step of the last frame with pass timing on.
struct FrameTimes {
    RenderPassTimes scene;
    double antialias = 0.0;  // FXAA where the scene is neither multisampled nor drawn straight into the window
    double widgets = 0.0;
    double present = 0.0;  // the resolve, and the swap with the display's copy
};

class DesktopWindow {
public:
    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Resizable, vsync on. The display's density goes to Screen::dpi, unless `dpi` above 0 stands
    // in for it. False, with the reason logged, when no window or context can be had.
    bool Open(const char* title, int width, int height, float dpi = 0.f);
    bool isOpen() const;
    // Input::BeginFrame, then every pending event into Input. False once the window is closed.
    bool PumpEvents();
    // Drops every pending event unread, leaving Input as it is: for runs whose only input is a
    // script, where the pointer resting on the window or a key pressed by a watcher must not count.
    void DiscardEvents();
    // Draws the live scenes of the current Runtime and presents the frame.
    void Render();
    // As Render, with the frame also written as a PNG before it is presented. False, with the
    // reason logged, when no frame was drawn or the file cannot be written.
    bool RenderScreenshot(const std::string& pngPath);
    // FXAA over the scene where it is not multisampled: on by default on graphics hardware, off on
    // a software rasteriser, where the pass would cost more than the rest of the frame.
    void SetSmoothEdges(bool on);
    // Finishes each pass before the next and times it: slower frames, for benchmarks.
    void SetPassTiming(bool on);
    const FrameTimes& frameTimes() const;
    void Close();

private:
    void Draw(const std::string* screenshotPath, bool* saved = nullptr);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hf
