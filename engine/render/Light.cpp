/*
 * Keeps the list of enabled lights, added on enable and taken out on disable or destruction, so a
 * destroyed light leaves no pointer in All().
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace hf {
namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

Light::~Light() { std::erase(Registry(), this); }

void Light::OnEnable() { Registry().push_back(this); }
void Light::OnDisable() { std::erase(Registry(), this); }

glm::vec3 Light::direction() const { return transform().forward(); }

const std::vector<Light*>& Light::All() { return Registry(); }

}  // namespace hf
