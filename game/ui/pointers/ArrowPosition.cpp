#include "game/ui/pointers/ArrowPosition.h"

#include "engine/core/GameObject.h"

void ArrowPosition::Restart() {
    i = 0;
    if (auto* a = arrow.Get()) a->SetActive(true);
}

void ArrowPosition::Update() {
    if (waypoints.empty()) return;
    const glm::vec3 target = waypoints[static_cast<std::size_t>(i)];
    // Level, so that it points along the ground and never straight down at a waypoint below it.
    transform().LookAt({target.x, transform().position().y, target.z});
    const glm::vec3 local = transform().InverseTransformPoint(target);
    if (glm::dot(local, local) >= changedistance * changedistance) return;
    if (i + 1 < static_cast<int>(waypoints.size())) ++i;
    auto* a = arrow.Get();
    if (!a) return;
    if (i == 5 || i == 10) a->SetActive(false);
    else if (i == 7) a->SetActive(true);
}
