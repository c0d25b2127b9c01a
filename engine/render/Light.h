#pragma once
// A directional light shining along its object's forward (+Z) axis.
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {

class Light final : public Component {
public:
    ~Light() override;

    Color color{1.f, 0.96f, 0.88f, 1.f};
    float intensity = 1.f;
    // Only the first enabled light with shadows on casts them.
    bool shadows = true;

    glm::vec3 direction() const;

    // Every enabled light of a live scene, in the order they were enabled.
    static const std::vector<Light*>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hf
