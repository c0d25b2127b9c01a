#pragma once
// A young plant on a harvest point whose vegetable was picked or has not grown yet. Pooled.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

class Seedling final : public hf::Component {
public:
    // In the bed's frame.
    void SetPosition(glm::vec3 position);
};
