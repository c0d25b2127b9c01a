#include "engine/render/DesktopWindow.h"

#include "engine/services/OperatingSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Fxaa.h"
#include "engine/render/GlDriver.h"
#include "engine/render/InputPump.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/WorldAnchor.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace hf {
namespace {
#if defined(__SANITIZE_ADDRESS__)
// SDL's D-Bus connection and the display drivers keep start-up state they never free;
// LeakSanitizer would otherwise fail every run that opens a window.
using DriverStartup = __lsan::ScopedDisabler;
#else
// The written-out constructor makes the type non-trivial, so the otherwise unused local in Open
// draws no unused-variable warning.
struct DriverStartup {
    DriverStartup() {}
};
#endif
constexpr int kHardwareSamples = 4;

// Video and the GL driver start once and stay for the life of the process: Mesa's driver holds
// thread-local storage, and unloading it leaves stale entries behind that crash leak checkers;
// reopening a window is quicker with it loaded, too.
bool StartVideo() {
    // The result is computed once and kept, failure included: after a failed start, later calls
    // return false without trying again.
    static const bool started = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("DesktopWindow: SDL cannot start video: ") + SDL_GetError());
            return false;
        }
        // Holds a reference on the GL library beyond that of any window, so destroying the last
        // window does not unload the driver.
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            Log::Error(std::string("DesktopWindow: no OpenGL library: ") + SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        // Without gamepad support the keyboard, mouse and touch still work.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Log::Warning(std::string("DesktopWindow: no gamepad support: ") + SDL_GetError());
        return true;
    }();
    return started;
}

// A colour target with depth and stencil: multisampled when `samples` > 0, else its colour a
// texture when `sampled`, for a pass that reads it.
struct Target {
    GLuint fbo = 0, color = 0, texture = 0, depth = 0;

    bool Create(int width, int height, int samples, bool sampled = false) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        if (sampled) {
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glBindTexture(GL_TEXTURE_2D, 0);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        } else {
            glGenRenderbuffers(1, &color);
            glBindRenderbuffer(GL_RENDERBUFFER, color);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        }
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    void Destroy() {
        glDeleteFramebuffers(1, &fbo);
        glDeleteRenderbuffers(1, &color);
        glDeleteTextures(1, &texture);
        glDeleteRenderbuffers(1, &depth);
        *this = {};
    }
};
}  // namespace

struct DesktopWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool imguiSdl = false, imguiGl = false;  // backends started
    bool relativeMouse = false;
    Renderer renderer;
    UiRenderer ui;
    InputPump pump;
    Fxaa fxaa;
    // On graphics hardware the 3D scene is drawn off screen into a multisampled `scene`, the
    // widgets over it, and a blit resolves it into `resolved` and that into the window. Where
    // multisampling cannot be had, the scene goes into a plain `scene` texture and FXAA smooths it
    // into the window's back buffer, the widgets drawn over it there, sharp. On a software
    // rasteriser, where four samples cost half again the whole frame and any full-screen pass at
    // least a third of it, the scene is drawn straight into the back buffer unless smoothing is
    // asked for.
    enum class Path { Multisampled, Smoothed, Direct };
    Target scene, resolved;
    int targetWidth = 0, targetHeight = 0;
    bool targetsReady = false;
    float dpiOverride = 0.f;  // 0: as the display reports
    int samples = 0;          // wanted
    bool smooth = true;
    Path path = Path::Direct;  // got
    bool timing = false;
    FrameTimes times;

    void UpdateSize() {
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        Screen::SetSize(pw, ph);
        // The display's own density, in drawable pixels; drivers that cannot tell keep the default.
        float vertical = 0.f;
        if (dpiOverride > 0.f) Screen::SetDpi(dpiOverride);
        else if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, nullptr, &vertical) == 0 && vertical > 0.f && h > 0)
            Screen::SetDpi(vertical * static_cast<float>(ph) / static_cast<float>(h));
        pump.SetPixelsPerPoint(w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.f);
    }

    // The finished frame, read before it is presented: from the resolved target when
    // multisampled, else from the window's back buffer.
    bool SaveFrame(const std::string& pngPath) const {
        const int width = targetWidth, height = targetHeight;
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
        const bool multisampled = path == Path::Multisampled;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled ? resolved.fbo : 0);
        if (!multisampled) glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // GL rows run bottom-up; PNG rows top-down.
        const std::size_t stride = static_cast<std::size_t>(width) * 3;
        for (int y = 0; y < height / 2; ++y)
            std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * stride),
                             pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride),
                             pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * stride));
        if (!stbi_write_png(pngPath.c_str(), width, height, 3, pixels.data(), static_cast<int>(stride))) {
            Log::Error("DesktopWindow: cannot write " + pngPath);
            return false;
        }
        return true;
    }

    bool EnsureTargets() {
        const int w = Screen::width(), h = Screen::height();
        if (w == targetWidth && h == targetHeight && targetsReady) return true;
        scene.Destroy();
        resolved.Destroy();
        targetsReady = false;
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        const int count = std::min<int>(samples, maxSamples);
        path = smooth ? Path::Smoothed : Path::Direct;
        if (count >= 2) {
            if (scene.Create(w, h, count)) {
                path = Path::Multisampled;
            } else {
                Log::Warning(smooth ? "DesktopWindow: no multisampled frame buffer; edges are smoothed by FXAA"
                                    : "DesktopWindow: no multisampled frame buffer; edges are not smoothed");
                scene.Destroy();
            }
        }
        const bool ok = path == Path::Direct         ? true
                        : path == Path::Multisampled ? resolved.Create(w, h, 0)
                                                     : scene.Create(w, h, 0, true);
        if (!ok) {
            Log::Error("DesktopWindow: cannot create the frame buffers");
            scene.Destroy();
            resolved.Destroy();
            return false;
        }
        targetWidth = w;
        targetHeight = h;
        targetsReady = true;
        return true;
    }
};

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() { Close(); }

bool DesktopWindow::isOpen() const { return impl_ != nullptr; }

bool DesktopWindow::Open(const char* title, int width, int height, float dpi) {
    Close();
    const DriverStartup driverStartup;
    if (!StartVideo()) return false;
    auto impl = std::make_unique<Impl>();
    const auto fail = [&](const std::string& what) {
        Log::Error("DesktopWindow: " + what + ": " + SDL_GetError());
        if (impl->context) SDL_GL_DeleteContext(impl->context);
        if (impl->window) SDL_DestroyWindow(impl->window);
        return false;
    };
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // For a scene drawn straight into the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    impl->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) return fail("cannot open a window");
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) return fail("cannot create an OpenGL 3.3 core context");
    SDL_GL_MakeCurrent(impl->window, impl->context);
    if (epoxy_gl_version() < 33) return fail("OpenGL 3.3 is not available");
    SDL_GL_SetSwapInterval(1);
    const bool software = IsSoftwareGl();
    impl->samples = software ? 0 : kHardwareSamples;
    impl->smooth = !software;
    impl->dpiOverride = dpi;

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // The game shows and locks the cursor itself.
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    impl->ui.LoadFonts();
    impl->imguiSdl = ImGui_ImplSDL2_InitForOpenGL(impl->window, impl->context);
    impl->imguiGl = impl->imguiSdl && ImGui_ImplOpenGL3_Init("#version 330");
    if (!impl->imguiGl || !impl->renderer.Init() || !impl->fxaa.Init()) {
        impl_ = std::move(impl);
        Close();
        Log::Error("DesktopWindow: cannot set up drawing");
        return false;
    }
    impl->UpdateSize();
    impl_ = std::move(impl);
    return true;
}

void DesktopWindow::DiscardEvents() {
    // Pumping first moves waiting system events into SDL's queue; a flush alone would miss those
    // not yet collected.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// Returns false once the user asks to quit or close, or when no window is open. The window itself
// stays until Close, and the rest of the queue is still processed.
bool DesktopWindow::PumpEvents() {
    if (!impl_) return false;
    Impl& w = *impl_;
    w.pump.BeginFrame();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) w.UpdateSize();
            // A minimised window is the desktop's form of the application going to the background.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) OperatingSystem::onApplicationPause.Raise(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) OperatingSystem::onApplicationPause.Raise(false);
        }
        w.pump.Process(e);
    }
    w.pump.EndFrame();
    // Compared after the events and applied only on a change, so SDL is not called every frame.
    if (Input::cursorLocked() != w.relativeMouse) {
        w.relativeMouse = Input::cursorLocked();
        SDL_SetRelativeMouseMode(w.relativeMouse ? SDL_TRUE : SDL_FALSE);
    }
    return open;
}

void DesktopWindow::Render() { Draw(nullptr); }

bool DesktopWindow::RenderScreenshot(const std::string& pngPath) {
    bool saved = false;
    Draw(&pngPath, &saved);
    return saved;
}

void DesktopWindow::SetPassTiming(bool on) {
    if (!impl_) return;
    impl_->timing = on;
    impl_->renderer.SetPassTiming(on);
}

void DesktopWindow::SetSmoothEdges(bool on) {
    if (!impl_ || impl_->smooth == on) return;
    impl_->smooth = on;
    impl_->targetsReady = false;
}

const FrameTimes& DesktopWindow::frameTimes() const {
    static const FrameTimes none;
    return impl_ ? impl_->times : none;
}

void DesktopWindow::Draw(const std::string* screenshotPath, bool* saved) {
    if (!impl_) return;
    Impl& w = *impl_;
    w.UpdateSize();
    if (!w.EnsureTargets()) return;
    using Clock = std::chrono::steady_clock;
    Clock::time_point mark;
    // With timing on, waits for the GL to finish the step and returns its milliseconds.
    const auto lap = [&] {
        if (!w.timing) return 0.0;
        glFinish();
        const Clock::time_point now = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - mark).count();
        mark = now;
        return ms;
    };
    const int width = Screen::width(), height = Screen::height();
    glBindFramebuffer(GL_FRAMEBUFFER, w.path == Impl::Path::Direct ? 0 : w.scene.fbo);
    w.renderer.Render(width, height);
    w.times.scene = w.renderer.passTimes();
    mark = Clock::now();
    w.times.antialias = 0.0;
    if (w.path == Impl::Path::Smoothed) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        w.fxaa.Apply(w.scene.texture, width, height);
        w.times.antialias = lap();
    }
    // The camera may have moved after the anchors' LateUpdate, and the window's size changed.
    for (WorldAnchor* anchor : WorldAnchor::All()) anchor->Refresh();

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Widgets are laid out in drawable pixels (Screen), not in window points.
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1.f, 1.f);
    ImGui::NewFrame();
    if (Runtime* runtime = Runtime::Current()) w.ui.Draw(runtime->scenes(), *ImGui::GetBackgroundDrawList());
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    w.times.widgets = lap();

    if (w.path == Impl::Path::Multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, w.scene.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, w.resolved.fbo);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, w.resolved.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (screenshotPath) *saved = w.SaveFrame(*screenshotPath);
    mark = Clock::now();
    SDL_GL_SwapWindow(w.window);
    w.times.present = lap();
}

void DesktopWindow::Close() {
    if (!impl_) return;
    Impl& w = *impl_;
    if (w.relativeMouse) SDL_SetRelativeMouseMode(SDL_FALSE);
    if (w.context) {
        SDL_GL_MakeCurrent(w.window, w.context);
        w.renderer.Shutdown();
        w.fxaa.Shutdown();
        w.scene.Destroy();
        w.resolved.Destroy();
    }
    if (ImGui::GetCurrentContext()) {
        if (w.imguiGl) ImGui_ImplOpenGL3_Shutdown();
        if (w.imguiSdl) ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (w.context) SDL_GL_DeleteContext(w.context);
    if (w.window) SDL_DestroyWindow(w.window);
    impl_.reset();
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    Screen::SetDpi(Screen::kDefaultDpi);
}

}  // namespace hf
