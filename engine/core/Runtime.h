#pragma once
// One application run: the application-wide services, scenes, routines and the engine systems
// (physics, navigation, tweens...), stepped one frame at a time in the house order.
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Services.h"

#include <vector>

namespace hf {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FixedStep() {}   // after the components' FixedUpdate
    virtual void PostUpdate() {}  // after routines resumed: tweens, navigation
    virtual void EndOfFrame() {}  // after deferred destruction and scene loads
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    Services& services() { return services_; }
    SceneManager& scenes() { return scenes_; }
    RoutineRunner& routines() { return routines_; }
    ComponentLists& lists() { return lists_; }

    void AddSystem(EngineSystem* system) { systems_.push_back(system); }
    void RemoveSystem(EngineSystem* system);

    // Steps 2 to 6 of a frame; input is polled and the frame rendered by the front end.
    void Frame(float realDeltaSeconds);

    static constexpr int kMaxFixedStepsPerFrame = 8;

private:
    void ForEachSystem(void (EngineSystem::*step)());
    RunState state_;  // first made and last gone: the scenes' hooks read it to the end
    RoutineRunner routines_;
    Services services_;
    ComponentLists lists_;  // outlives the scenes, whose components leave it as they go
    SceneManager scenes_;
    std::vector<EngineSystem*> systems_;
    double fixedAccumulator_ = 0.0;
    Runtime* previous_ = nullptr;
};

// Shorthands that act on the current run.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject& object);

// The current run's enabled components of kind T, in the order they were enabled; none outside a run.
template <typename T>
const std::vector<T*>& EnabledOfRun() {
    static const std::vector<T*> none;
    auto* run = Runtime::Current();
    return run ? run->lists().Of<T>() : none;
}
// A component joins the lists of its scene's run in OnEnable and leaves them in OnDisable and
// when destroyed.
template <typename T>
void Enlist(T& component) {
    component.gameObject().scene().lists().template Of<T>().push_back(&component);
}
template <typename T>
void Delist(T& component) {
    std::erase(component.gameObject().scene().lists().template Of<T>(), &component);
}

}  // namespace hf
