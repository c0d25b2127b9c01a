#pragma once
// Gives every weapon of the arsenal what it fires with: the attacker that resolves its hits, its
// sounds and muzzle flash, and for the guns a muzzle marker and streaks. Also the looks of the
// pooled shot effects.
#include "engine/core/Resources.h"
#include "game/weapons/WeaponData.h"

class WeaponManager;

namespace Firing {

void Equip(WeaponManager& arsenal, const WeaponsData& data);
// A hit effect: one burst of `spray`, shown for `lifetime` s.
hf::Template HitTemplate(const std::string& name, const ShotEffectsData::Spray& spray, float lifetime);
hf::Template TracerTemplate(const ShotEffectsData& effects);

}  // namespace Firing
