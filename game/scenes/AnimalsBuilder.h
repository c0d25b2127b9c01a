#pragma once
// The farm dog beside the player, the chickens in their yard with its nests, and the egg they lay,
// built from primitives.
namespace hf {
class GameObject;
class Scene;
}  // namespace hf
struct AnimalsData;

namespace AnimalsBuilder {

inline constexpr const char* EggTemplate = "animals/Egg";

void Build(hf::Scene& scene, const AnimalsData& data, hf::GameObject& player);

}  // namespace AnimalsBuilder
