/*
 * Turns a weapon's shoot, reload and empty events into sounds and a muzzle flash. Awake falls back
 * to the weapon and audio source on its own object, then subscribes; without a weapon it
 * subscribes to nothing. Each handler reads its clip name from the model's content data, and
 * PlayClip skips the sound when the source or clip is missing.
 */
#include "game/weapons/WeaponVisual.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Flash.h"
#include "game/audio/GameSounds.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponModel.h"

void WeaponVisual::Inject(hf::Services& services) { services_ = &services; }

void WeaponVisual::Awake() {
    if (!weapon) weapon = gameObject().GetComponent<Weapon>();
    if (!weaponSource) weaponSource = gameObject().GetComponent<hf::AudioSource>();
    Weapon* w = weapon.Get();
    if (!w) return;
    shootSub_ = w->onWeaponShoot.Subscribe([this](int magazine) { Shoot(magazine); });
    reloadSub_ = w->onWeaponReload.Subscribe([this] { Reload(); });
    emptySub_ = w->onEmptyWeapon.Subscribe([this] { Empty(); });
}

void WeaponVisual::Shoot(int) {
    // The hook and the flash do not depend on the model; only the sound does.
    OnMuzzleShoot.Raise();
    if (auto* flash = muzzleFlash.Get()) flash->Play();
    if (const WeaponModel* m = weapon ? weapon->weaponModel.Get() : nullptr) PlayClip(m->weaponData.shootClip);
}

void WeaponVisual::Reload() {
    if (const WeaponModel* m = weapon ? weapon->weaponModel.Get() : nullptr) PlayClip(m->weaponData.reloadClip);
}

void WeaponVisual::Empty() {
    if (const WeaponModel* m = weapon ? weapon->weaponModel.Get() : nullptr) PlayClip(m->weaponData.emptyClip);
}

void WeaponVisual::PlayClip(const std::string& name) {
    hf::AudioSource* source = weaponSource.Get();
    if (!source) return;
    if (auto clip = FindSound(services_, name)) source->PlayOneShot(std::move(clip));
}
