#pragma once
// Behaviour attached to a GameObject. The engine calls the hooks in the house order: Awake,
// OnEnable, Start (before the first update it takes part in), FixedUpdate, Update, LateUpdate,
// trigger contacts, OnDisable, OnDestroy.
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>

namespace hf {

class GameObject;
class Transform;
class Collider;
class Services;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& TraceName() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Starts the routine at once (it runs to its first wait) and ties it to this component:
    // it stops when the object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine, CancellationToken token = {});
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Lifecycle hooks, called only by the engine.
    virtual void Inject(Services&) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
};

}  // namespace hf
