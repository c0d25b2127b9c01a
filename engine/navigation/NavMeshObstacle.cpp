/*
 * Registers the obstacle with the current navigation system when enabled and withdraws it when
 * disabled.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavigationSystem.h"

namespace hf {

void NavMeshObstacle::OnEnable() {
    auto* system = NavigationSystem::Current();
    if (!system) {
        Log::Warning("NavMeshObstacle " + gameObject().name + ": no navigation system is running");
        return;
    }
    system->Register(*this);
}

void NavMeshObstacle::OnDisable() {
    // system_ is null if registration never happened or the system was destroyed first.
    if (system_) system_->Unregister(*this);
}

}  // namespace hf
