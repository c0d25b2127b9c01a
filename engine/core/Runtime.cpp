#include "engine/core/Runtime.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace hf {
namespace {
Runtime* g_runtime = nullptr;
}

Runtime::Runtime() : scenes_(services_, lists_), previous_(g_runtime) { g_runtime = this; }

Runtime::~Runtime() {
    scenes_.UnloadAll();
    routines_.Clear();
    // As with RunState: one that ends before a run made inside it drops out of the chain.
    if (g_runtime == this) {
        g_runtime = previous_;
    } else {
        for (Runtime* r = g_runtime; r; r = r->previous_)
            if (r->previous_ == this) r->previous_ = previous_;
    }
}

Runtime* Runtime::Current() { return g_runtime; }

void Runtime::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

void Runtime::ForEachSystem(void (EngineSystem::*step)()) {
    // By index, not over a copy: this runs several times a frame and must not allocate.
    for (std::size_t i = 0; i < systems_.size(); ++i) (systems_[i]->*step)();
}

void Runtime::Frame(float realDt) {
    Time& clock = state_.clock_;
    clock.unscaledDeltaTime = realDt;
    clock.deltaTime = realDt * clock.timeScale;
    clock.unscaledTime += realDt;
    clock.realtimeSinceStartup += realDt;
    clock.time += clock.deltaTime;
    ++clock.frameCount;

    fixedAccumulator_ += clock.deltaTime;
    int steps = 0;
    while (fixedAccumulator_ >= clock.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= clock.fixedDeltaTime;
        ++steps;
        clock.inFixedStep = true;
        clock.fixedTime += clock.fixedDeltaTime;
        scenes_.RunFixedUpdate();
        ForEachSystem(&EngineSystem::FixedStep);
        clock.inFixedStep = false;
    }
    // After a long stall the backlog is dropped rather than replayed.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;

    scenes_.RunStart();
    scenes_.RunUpdate();
    routines_.Tick();
    ForEachSystem(&EngineSystem::PostUpdate);
    scenes_.RunLateUpdate();
    scenes_.EndOfFrame();
    ForEachSystem(&EngineSystem::EndOfFrame);
}

// Only queues the object; it stays alive until the scene flushes its pending destructions.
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
