// One whole frame of the farm's HUD at 1280 x 720 on the software GL the tests use: a loaded
// morning past the tutorial, the money, clock, task, marks, controls and pointer icons on screen,
// with the 3D view switched off so the frame is the HUD's alone: the widgets' draw list built
// from the scenes, drawn, and presented. Each iteration draws it and then a bare frame of the same
// rectangles and labels, added straight to a draw list from a flat array. Both end with the swap
// and glFinish. bench/render.sh's way of running: pinned, with LP_NUM_THREADS=2 (and 4).
#include "bench/GameWindow.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/HarrowfieldGame.h"
#include "game/economy/MoneyManager.h"
#include "game/scenes/GameContent.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

ImU32 Packed(const hf::Color& c) { return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a}); }

// What the bare frame draws: each visible widget's rectangle in its colour and its label.
struct RawHud {
    struct Part {
        ImVec2 min, max;
        ImU32 fill = 0, ink = 0;
        std::string text;
        float pixels = 0.f;
    };
    std::vector<Part> parts;

    void Collect(hf::Runtime& runtime) {
        parts.clear();
        std::vector<hf::Widget*> widgets;
        for (hf::Scene* scene : runtime.scenes().Scenes()) scene->FindObjectsOfType(widgets);
        const float scale = hf::Screen::canvasScale();
        for (const hf::Widget* w : widgets) {
            if (!w->visible()) continue;
            const hf::UiRect r = w->Rect();
            const glm::vec2 a = hf::Screen::CanvasToPixel({r.x, r.y}), b = hf::Screen::CanvasToPixel({r.x + r.w, r.y + r.h});
            Part p;
            p.min = {a.x, a.y};
            p.max = {b.x, b.y};
            if (const auto* panel = dynamic_cast<const hf::Panel*>(w)) p.fill = Packed(panel->color);
            else if (const auto* image = dynamic_cast<const hf::Image*>(w)) p.fill = Packed(image->color);
            else if (const auto* button = dynamic_cast<const hf::Button*>(w)) {
                p.fill = Packed(button->color);
                p.ink = IM_COL32_WHITE;
                p.text = button->label;
                p.pixels = button->fontSize * scale;
            } else if (const auto* text = dynamic_cast<const hf::Text*>(w)) {
                p.ink = Packed(text->color);
                p.text = text->text;
                p.pixels = text->fontSize * scale;
            }
            parts.push_back(std::move(p));
        }
    }

    void Draw(int width, int height) const {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        const hf::Color& sky = hf::RenderSettings::Current().skyColor;
        glClearColor(sky.r, sky.g, sky.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_NewFrame();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
        io.DisplayFramebufferScale = ImVec2(1.f, 1.f);
        ImGui::NewFrame();
        ImDrawList& list = *ImGui::GetBackgroundDrawList();
        ImFont* font = ImGui::GetFont();
        for (const Part& p : parts) {
            if (p.fill & IM_COL32_A_MASK) list.AddRectFilled(p.min, p.max, p.fill);
            if (!p.text.empty()) list.AddText(font, p.pixels, p.min, p.ink, p.text.c_str());
        }
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
        glFinish();
    }
};

// The game's window on the loaded morning, the view off, for as long as it lives.
struct Hud : bench::GameWindow {
    bool Open() {
        if (!GameWindow::Open({"PrivacyPolicyAccept", "progress", "educationFinish", "educationshop", "educationspeed", "aimEd"}, 240))
            return false;
        // The marks up: a sale's flyer over the balance.
        if (auto* money = MoneyManager::Instance()) money->AddMoney(150);
        app->Frame(1.f / 60.f);
        if (hf::Camera* camera = hf::Camera::main()) camera->SetEnabled(false);
        return true;
    }
};

// The HUD's frame against the bare one, interleaved; the reported time is the HUD's.
void RenderHudFrame(benchmark::State& state) {
    Hud hud;
    if (!hud.Open()) {
        state.SkipWithError("no OpenGL 3.3 window can be opened here");
        return;
    }
    RawHud raw;
    raw.Collect(hud.app->runtime());
    for (int i = 0; i < 3; ++i) {
        hud.window.Render();
        raw.Draw(hf::Screen::width(), hf::Screen::height());
    }
    double hudSeconds = 0.0, rawSeconds = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        hud.window.PumpEvents();
        hud.window.Render();
        glFinish();
        const Clock::time_point mid = Clock::now();
        raw.Draw(hf::Screen::width(), hf::Screen::height());
        const Clock::time_point end = Clock::now();
        const double frame = std::chrono::duration<double>(mid - start).count();
        hudSeconds += frame;
        rawSeconds += std::chrono::duration<double>(end - mid).count();
        state.SetIterationTime(frame);
    }
    const auto n = static_cast<double>(state.iterations());
    if (n > 0) {
        state.counters["of_60Hz_frame"] = hudSeconds * 1000.0 / n / kFrameBudgetMs;
        state.counters["raw_ms"] = rawSeconds * 1000.0 / n;
        state.counters["vs_raw"] = hudSeconds / rawSeconds;
    }
    state.counters["widgets"] = static_cast<double>(raw.parts.size());
    state.SetLabel(bench::ThreadsLabel());
}
BENCHMARK(RenderHudFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

// Where the HUD's frame goes: the cleared view, its smoothing, the widgets and the present, each
// finished before the next starts.
void RenderHudPasses(benchmark::State& state) {
    Hud hud;
    if (!hud.Open()) {
        state.SkipWithError("no OpenGL 3.3 window can be opened here");
        return;
    }
    hud.window.SetPassTiming(true);
    hud.window.Render();
    double clear = 0.0, antialias = 0.0, widgets = 0.0, present = 0.0;
    for (auto _ : state) {
        hud.window.PumpEvents();
        hud.window.Render();
        const hf::FrameTimes& t = hud.window.frameTimes();
        clear += t.scene.prepare + t.scene.shadow + t.scene.opaque + t.scene.blendedAndOutlines;
        antialias += t.antialias;
        widgets += t.widgets;
        present += t.present;
    }
    const auto n = static_cast<double>(state.iterations());
    if (n > 0) {
        state.counters["view_ms"] = clear / n;
        state.counters["fxaa_ms"] = antialias / n;
        state.counters["widgets_ms"] = widgets / n;
        state.counters["present_ms"] = present / n;
    }
    state.SetLabel(bench::ThreadsLabel());
}
BENCHMARK(RenderHudPasses)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
