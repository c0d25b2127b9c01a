// A busy firefight's effects: many hit bursts in flight and tracers fading, simulated for a frame
// and turned into camera-facing quads, as the renderer does before drawing them.
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectGeometry.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TrailRenderer.h"

#include <benchmark/benchmark.h>


namespace {

void EffectsFrame(benchmark::State& state) {
    hf::Runtime rt;
    hf::Scene& scene = rt.scenes().Persistent();
    hf::Random::InitState(1);
    auto* camObject = scene.CreateGameObject("Main Camera");
    camObject->tag = "MainCamera";
    hf::Camera* camera = camObject->AddComponent<hf::Camera>();
    const int bursts = static_cast<int>(state.range(0));
    for (int i = 0; i < bursts; ++i) {
        auto* o = scene.CreateGameObject("Hit");
        o->transform().localPosition = {static_cast<float>(i % 10) - 5.f, 1.f, 5.f + static_cast<float>(i / 10)};
        auto* burst = o->AddComponent<hf::ParticleBurst>();
        burst->count = 20;
        burst->minLifetime = burst->maxLifetime = 1e6f;  // alive for the whole run
        burst->gravityModifier = 0.f;
        burst->minSpeed = burst->maxSpeed = 0.f;
        burst->Play();
        auto* tracer = o->AddComponent<hf::TrailRenderer>();
        tracer->fadeTime = 1e6f;
        tracer->Show({0.f, 1.5f, 0.f}, o->transform().localPosition);
    }
    hf::EffectGeometry geometry;
    std::size_t vertices = 0;
    for (auto _ : state) {
        rt.Frame(1.f / 60.f);
        vertices = geometry.Build(*camera).size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["quads"] = static_cast<double>(vertices / 6);
}
BENCHMARK(EffectsFrame)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
