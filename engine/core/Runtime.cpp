#include "engine/core/Runtime.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace hf {
namespace {
Runtime* g_runtime = nullptr;
}

Runtime::Runtime() : scenes_(services_), previous_(g_runtime) {
    Time::Reset();
    g_runtime = this;
}

Runtime::~Runtime() {
    scenes_.UnloadAll();
    routines_.Clear();
    if (g_runtime == this) g_runtime = previous_;
}

Runtime* Runtime::Current() { return g_runtime; }

void Runtime::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

void Runtime::Frame(float realDt) {
    Time::unscaledDeltaTime = realDt;
    Time::deltaTime = realDt * Time::timeScale;
    Time::unscaledTime += realDt;
    Time::realtimeSinceStartup += realDt;
    Time::time += Time::deltaTime;
    ++Time::frameCount;

    fixedAccumulator_ += Time::deltaTime;
    int steps = 0;
    while (fixedAccumulator_ >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        Time::inFixedStep = true;
        Time::fixedTime += Time::fixedDeltaTime;
        scenes_.RunFixedUpdate();
        for (auto* s : std::vector<EngineSystem*>(systems_)) s->FixedStep();
        Time::inFixedStep = false;
    }
    // After a long stall the backlog is dropped rather than replayed.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;

    scenes_.RunStart();
    scenes_.RunUpdate();
    routines_.Tick();
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->PostUpdate();
    scenes_.RunLateUpdate();
    scenes_.EndOfFrame();
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->EndOfFrame();
}

void Destroy(GameObject* object) {
    if (object) object->scene().Destroy(object);
}
void Destroy(Component* component) {
    if (component) component->gameObject().scene().Destroy(component);
}
void DontDestroyOnLoad(GameObject& object) {
    if (g_runtime) g_runtime->scenes().MarkPersistent(object);
}

}  // namespace hf
