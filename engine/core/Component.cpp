/*
 * Turns changes in a component's state into its hooks, each run through Guarded, and ties its
 * routines to its lifetime. Wake() and Sleep() are the two ways in and out; their flags keep Awake
 * to one call and pair each OnDisable with an earlier OnEnable.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Scene.h"

namespace hf {

Component::~Component() {
    // The runner knows routines by their owner's address, so none may outlast it.
    if (auto* runner = RoutineRunner::Current()) runner->StopOwner(this);
}

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::TraceName() const { return owner_->name; }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyed_; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) ++joined_;
    // Otherwise only the flag changes, and a later Wake() reads it.
    if (!owner_ || !owner_->scene().isLive() || !owner_->activeInHierarchy() || destroyed_ || awaitingConstruction_) return;
    if (enabled) Wake();
    else Sleep(Rest::kDisabled);
}

void Component::InjectFrom(Services& services) {
    Guarded(*this, "Inject", [&] { Inject(services); });
}

void Component::Wake() {
    if (!awoken_) {
        awoken_ = true;
        Guarded(*this, "Awake", [this] { Awake(); });
    }
    // Awake may have disabled it or deactivated its object.
    if (enabled_ && !enabledCalled_ && !destroyed_ && owner_->activeInHierarchy()) {
        // Set before the hook, so an OnEnable that disables its own component still gets its
        // OnDisable.
        enabledCalled_ = true;
        ++joined_;
        Guarded(*this, "OnEnable", [this] { OnEnable(); });
    }
}

void Component::Sleep(Rest rest) {
    // Merely disabling a component leaves its routines running.
    if (rest != Rest::kDisabled) StopAllRoutines();
    if (enabledCalled_) {
        enabledCalled_ = false;
        Guarded(*this, "OnDisable", [this] { OnDisable(); });
    }
    if (rest != Rest::kDestroyed || destroyed_) return;
    // OnDestroy is skipped for a component that never had its Awake.
    if (awoken_) Guarded(*this, "OnDestroy", [this] { OnDestroy(); });
    destroyed_ = true;
}

RoutineId Component::StartRoutine(Routine routine, CancellationToken token) {
    auto* runner = RoutineRunner::Current();
    // A routine cannot start on an inactive object, as it would never be resumed.
    if (!runner || !owner_ || !owner_->activeInHierarchy() || destroyed_) return 0;
    return runner->Start(this, std::move(routine), std::move(token));
}

void Component::StopRoutine(RoutineId id) {
    if (auto* runner = RoutineRunner::Current()) runner->Stop(id);
}

void Component::StopAllRoutines() {
    if (auto* runner = RoutineRunner::Current()) runner->StopOwner(this);
}

}  // namespace hf
