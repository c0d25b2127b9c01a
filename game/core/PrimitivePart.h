#pragma once
// A piece of the game's figures and props: a child object drawn as one of the engine's primitive
// meshes.
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

#include <glm/glm.hpp>

#include <string>

namespace hf {
class GameObject;
class Scene;
class Transform;
}  // namespace hf

// `position` is in the parent's space; `scale` multiplies the mesh's own size.
hf::GameObject* MakePrimitivePart(hf::Scene& scene, hf::Transform& parent, std::string name, hf::PrimitiveMesh mesh,
                                  glm::vec3 position, glm::vec3 scale, hf::Color color);
