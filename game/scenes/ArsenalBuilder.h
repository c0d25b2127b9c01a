#pragma once
// Builds the arsenal on the player's hand, the drop maker and the rounds counter of the HUD.
#include "game/weapons/WeaponData.h"

namespace hf {
class GameObject;
class Scene;
class Transform;
}  // namespace hf
class WeaponManager;

namespace Arsenal {

// Every weapon, hidden, under `hand`; the manager goes on `owner`.
WeaponManager* BuildWeapons(hf::Scene& scene, hf::GameObject& owner, hf::Transform& hand, const WeaponsData& data);
// The object that turns zombie deaths into pickups.
void BuildDrops(hf::Scene& scene, const WeaponsData& data);
void BuildBulletCounter(hf::Scene& scene, hf::Transform& hud);

}  // namespace Arsenal
