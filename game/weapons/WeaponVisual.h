#pragma once
// A weapon's sounds and muzzle flash: the shot (or swing) on every attack, the reload as it
// starts, the click of an empty trigger. Sounds overlap, each a one-shot of the weapon's source.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <string>

namespace hf {
class AudioSource;
class Flash;
}  // namespace hf
class Weapon;

class WeaponVisual final : public hf::Component {
public:
    hf::Event<> OnMuzzleShoot{"WeaponVisual.OnMuzzleShoot"};
    hf::Handle<hf::AudioSource> weaponSource;  // the one on this object when empty
    hf::Handle<Weapon> weapon;                 // the one on this object when empty
    hf::Handle<hf::Flash> muzzleFlash;         // what OnMuzzleShoot shows; melee weapons have none

    void Shoot(int magazine);
    void Reload();
    void Empty();

    void Inject(hf::Services& services) override;
    void Awake() override;

private:
    void PlayClip(const std::string& name);
    hf::Services* services_ = nullptr;
    hf::Subscription shootSub_, reloadSub_, emptySub_;
};
