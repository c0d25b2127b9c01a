#pragma once
// The HUD's weapons: an icon for each weapon owned, which takes that weapon into the hands, and
// the change button, which shows the weapon in the hands and moves on to the next one owned.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "game/weapons/WeaponTypes.h"

#include <array>
#include <vector>

namespace hf {
class Button;
class GameObject;
class Image;
}  // namespace hf

class WeaponButtons final : public hf::Component {
public:
    static inline hf::Event<> onChangeWeapon{"UIManager.onChangeWeapon"};
    static inline hf::Event<WeaponName> onChooseWeapon{"UIManager.onChooseWeapon"};

    hf::Handle<hf::GameObject> weaponButtonHook;  // the row the icons line up in
    hf::Handle<hf::Button> changeButon;
    hf::Handle<hf::Image> changeButtonImage;
    // Each weapon's colour on its icon, in WeaponName order.
    std::array<hf::Color, 7> colors{};

    // An icon for the weapon, unless it has one already or is `nothing`.
    void TakeWeapon(WeaponName weapon, int ammo);
    void ChooseWeapon(WeaponName weapon);
    void ChangeWeapon();
    // The change button shows the weapon now in the hands, and no picture for bare hands.
    void ChangeSprite(WeaponName weapon);
    static const char* ShortName(WeaponName weapon);

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<hf::Subscription> subs_;
    std::vector<WeaponName> shown_;
};
