#pragma once
// An arrow in the world that leads the player along a fixed path: it turns to the next waypoint and
// moves on to the one after once that is within reach. It stays out of sight on the stretch where
// the path squeezes between walls (waypoints 5 and 6) and once the last waypoint is its target.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {
class GameObject;
}

class ArrowPosition final : public hf::Component {
public:
    std::vector<glm::vec3> waypoints;  // world points, in the order they are walked
    float changedistance = 3.f;        // m, from the arrow itself
    hf::Handle<hf::GameObject> arrow;  // what is shown and hidden
    int i = 0;

    // Leads from the first waypoint again, with the arrow in sight.
    void Restart();

    void Update() override;
};
