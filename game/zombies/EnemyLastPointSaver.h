#pragma once
// The last place the player stood on the nav mesh, shared by every pursuing zombie: when the
// player climbs off the mesh they head there instead.
#include <glm/glm.hpp>

class EnemyLastPointSaver {
public:
    static inline glm::vec3 lastPlayerPointOnMap{0.f};

    static void SetLastPoint(const glm::vec3& point) { lastPlayerPointOnMap = point; }
    static glm::vec3 GetLastPoint() { return lastPlayerPointOnMap; }
};
