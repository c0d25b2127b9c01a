/*
 * Keeps a light listed from OnEnable until OnDisable or destruction, and takes its direction from
 * the transform's forward axis.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace hf {

Light::~Light() { Delist(*this); }

void Light::OnEnable() { Enlist(*this); }
void Light::OnDisable() { Delist(*this); }

glm::vec3 Light::direction() const { return transform().forward(); }

const std::vector<Light*>& Light::All() { return EnabledOfRun<Light>(); }

}  // namespace hf
