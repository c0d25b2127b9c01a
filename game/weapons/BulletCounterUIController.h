#pragma once
// The HUD's rounds counter: magazine and reserve of the ranged weapon in the hands; hidden for
// melee weapons and with nothing in the hands.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/weapons/WeaponTypes.h"

namespace hf {
class GameObject;
class Text;
}  // namespace hf
class WeaponModel;

class BulletCounterUIController final : public hf::Component {
public:
    hf::Handle<hf::Text> magazineProgressor;
    hf::Handle<hf::Text> ammoProgressor;
    hf::Handle<hf::GameObject> infoObject;
    hf::Handle<WeaponModel> weaponModel;

    void ChangeWeapon(WeaponName name, WeaponModel* model);

    void Awake() override;
    void OnDisable() override;

private:
    void Follow(WeaponModel& model);
    void StopFollowing();
    void ShowPanel(bool visible);
    hf::Subscription changeSub_, magazineSub_, reserveSub_, takeSub_;
};
