#pragma once
// Looks of the pickups the arsenal makes at run time: ammunition boxes and the coin a dead
// zombie may leave. Each is an object tagged "Item" with a trigger the pick-up volume touches.
#include "engine/core/Resources.h"
#include "game/weapons/WeaponData.h"

hf::Template AmmoBoxTemplate(const WeaponsData::AmmoDrop& drop, const WeaponData& weapon);
hf::Template CoinTemplate();
