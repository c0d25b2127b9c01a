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

    // Lifecycle hooks, called only by the engine; the per-frame ones are private, below.
    virtual void Inject(Services&) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() { ++made_; }

private:
    friend class GameObject;
    friend class Scene;
    // The one way into and out of the hooks; each hook is guarded, so one that throws is logged
    // and the rest of the lifecycle still runs. The callers know the object is live and active.
    enum class Rest { kDisabled, kDeactivated, kDestroyed };
    void InjectFrom(Services& services);
    void Wake();            // Awake once, then OnEnable while enabled in an active object
    void Sleep(Rest rest);  // OnDisable if OnEnable ran; routines stop unless only disabled;
                            // on destruction, OnDestroy if it woke
    // The per-frame hooks. Their defaults tell the scene that this component has no such hook,
    // so its passes leave the component out from then on. They are private so that an override
    // cannot call them, which would drop it from the pass.
    virtual void FixedUpdate() { noHooks_ |= kNoFixedUpdate; }
    virtual void Update() { noHooks_ |= kNoUpdate; }
    virtual void LateUpdate() { noHooks_ |= kNoLateUpdate; }
    enum : std::uint8_t { kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4 };
    // Components made so far, in every scene: a change tells a scene its pass lists may be short.
    static inline std::uint64_t made_ = 0;
    // Times a component anywhere may have come to take part in passes (enabled, woken, or its
    // object activated): a change tells a scene its pass lists may be missing one.
    static inline std::uint64_t joined_ = 0;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
    bool awaitingConstruction_ = false;  // made while its scene constructs: wakes at EndConstruction
    std::uint8_t noHooks_ = 0;
};

}  // namespace hf
