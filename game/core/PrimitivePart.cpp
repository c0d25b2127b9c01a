/*
 * Builds a coloured primitive as a child object and returns it. Position and scale are relative to
 * the parent: under a parent scaled by 2, an offset of 1 becomes 2 in the world.
 */
#include "game/core/PrimitivePart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

hf::GameObject* MakePrimitivePart(hf::Scene& scene, hf::Transform& parent, std::string name, hf::PrimitiveMesh mesh,
                                  glm::vec3 position, glm::vec3 scale, hf::Color color) {
    auto* o = scene.CreateGameObject(std::move(name), &parent);
    o->transform().localPosition = position;
    o->transform().localScale = scale;
    auto* r = o->AddComponent<hf::MeshRenderer>();
    r->mesh = mesh;
    r->color = color;
    return o;
}
