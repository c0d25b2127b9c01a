/*
 * Turns changes of the enabled flag into paired OnEnable and OnDisable calls, and ties routines to
 * the component that started them. enabledCalled_ records which half of the pair ran last;
 * GameObject reads and writes it too when an object's active state changes.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace hf {

// Stops the routines here so that none resumes with a destroyed owner.
Component::~Component() {
    if (auto* runner = RoutineRunner::Current()) runner->StopOwner(this);
}

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::TraceName() const { return owner_->name; }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyed_; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so an object activated later still honours it; only the hooks
    // are skipped here.
    if (!owner_ || !owner_->scene().isLive() || !owner_->activeInHierarchy() || destroyed_) return;
    if (enabled && !enabledCalled_) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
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
