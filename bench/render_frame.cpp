// One desktop frame at 1280 x 720: shadow map, a lit field of primitives and a HUD of widgets.
// Runs on a display, under Xvfb, or with SDL's offscreen driver when there is no display.
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace hf;

namespace {
// Builds one fixed desktop scene and times how long a window takes to pump its events and render
// it. BuildScene fills the runtime's persistent scene with a camera, a light, a ground plane, 200
// small primitives and six bars with labels. BM_RenderFrame opens the window, steps the runtime
// once and renders once before its timed loop. That loop doesn't call Runtime::Frame, so the step
// isn't measured and the same scene is drawn on each pass.
void BuildScene(Scene& scene) {
    GameObject* cam = scene.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0.f, 6.f, -16.f};
    cam->transform().LookAt({0.f, 0.f, 10.f});
    cam->AddComponent<Camera>();
    GameObject* sun = scene.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({50.f, -30.f, 0.f});
    sun->AddComponent<Light>();
    RenderSettings::Current().fog = true;

    const auto add = [&](PrimitiveMesh mesh, glm::vec3 at, glm::vec3 scale, Color color) {
        GameObject* o = scene.CreateGameObject("mesh");
        o->transform().localPosition = at;
        o->transform().localScale = scale;
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->color = color;
    };
    add(PrimitiveMesh::Plane, {0.f, 0.f, 0.f}, {20.f, 1.f, 20.f}, {0.3f, 0.55f, 0.25f, 1.f});
    // A 20 x 10 field of crops, fences and figures.
    const PrimitiveMesh kinds[] = {PrimitiveMesh::Box, PrimitiveMesh::Sphere, PrimitiveMesh::Capsule,
                                   PrimitiveMesh::Cylinder, PrimitiveMesh::Cone};
    // x * 2 - 19 runs from -19 to 19 and z * 3 from 0 to 27, so the field is centred across the
    // view. The kind shifts by one per row: x = 3, z = 4 gives 7 % 5 = 2, a capsule.
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 10; ++z)
            add(kinds[(x + z) % 5], {x * 2.f - 19.f, 0.5f, z * 3.f}, glm::vec3(0.8f), {0.2f + 0.04f * x, 0.5f, 0.1f * z, 1.f});

    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 6; ++i) {
        auto* bar = scene.CreateGameObject("Bar", &canvas->transform())->AddComponent<Image>();
        bar->color = {0.8f, 0.2f, 0.2f, 0.9f};
        bar->fillMethod = i % 2 ? FillMethod::Radial360 : FillMethod::Horizontal;
        bar->fillAmount = 0.6f;
        bar->sliced = true;
        // Rows are 50 units apart, from y = -40 down to -290. The label below takes the same
        // rectangle, so its text lies over the bar.
        bar->Place({0.f, 1.f}, {150.f, -40.f - 50.f * i}, {260.f, 36.f});
        auto* label = scene.CreateGameObject("Label", &canvas->transform())->AddComponent<Text>();
        label->text = "Health 60 / 100";
        label->Place({0.f, 1.f}, {150.f, -40.f - 50.f * i}, {260.f, 36.f});
    }
}

void BM_RenderFrame(benchmark::State& state) {
    // The last argument, 0, keeps a driver the caller has already set. This must come before Open,
    // as SDL reads the variable when its video starts.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    DesktopWindow window;
    if (!window.Open("bench", 1280, 720)) {
        state.SkipWithError("no OpenGL 3.3 window can be opened here");
        return;
    }
    {
        // The inner block destroys the runtime and its scene while the window is still open.
        Runtime runtime;
        BuildScene(runtime.scenes().Persistent());
        runtime.Frame(1.f / 60.f);
        window.PumpEvents();
        window.Render();
        for (auto _ : state) {
            window.PumpEvents();
            window.Render();
        }
    }
    window.Close();
}
// Five runs, the median and the least reported: other work on the machine lengthens some.
BENCHMARK(BM_RenderFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->DisplayAggregatesOnly();
}  // namespace
