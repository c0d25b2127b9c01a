/*
 * Turns weapon events into HUD buttons and button clicks into weapon changes. A weapon taken
 * reaches TakeWeapon, which adds its icon; a click on an icon or on the change button goes to
 * WeaponManager, and the change button's look follows from onChange, through ChangeSprite. The
 * subscriptions made in Start and those of icons added later share subs_.
 */
#include "game/ui/WeaponButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/WidgetBuilders.h"
#include "game/weapons/WeaponGrants.h"
#include "game/weapons/WeaponManager.h"

#include <algorithm>
#include <string>

namespace {
constexpr glm::vec2 kIconSize{56.f, 56.f};
}

const char* WeaponButtons::ShortName(WeaponName weapon) {
    switch (weapon) {
        case WeaponName::ShotGun: return "Shotgun";
        case WeaponName::Revolver: return "Revolver";
        case WeaponName::Axe: return "Axe";
        case WeaponName::Uzi: return "Uzi";
        case WeaponName::AKM: return "AKM";
        case WeaponName::Pistol: return "Pistol";
        // Covers `nothing`, so bare hands give an empty label and not a null pointer.
        default: return "";
    }
}

void WeaponButtons::Start() {
    subs_.push_back(WeaponGrants::onTakeWeapon.Subscribe([this](WeaponName w, int ammo) { TakeWeapon(w, ammo); }));
    subs_.push_back(WeaponManager::onChange.Subscribe([this](WeaponName w) { ChangeSprite(w); }));
    if (auto* b = changeButon.Get()) {
        subs_.push_back(b->onClick.Subscribe([this] { ChangeWeapon(); }));
        // Shown by the first weapon taken into the hands.
        b->gameObject().SetActive(false);
    }
}

// The callbacks hold `this`, and the two weapon events are static and can outlive the component,
// so the subscriptions must go with it.
void WeaponButtons::OnDestroy() { subs_.clear(); }

void WeaponButtons::TakeWeapon(WeaponName weapon, int) {
    hf::GameObject* hook = weaponButtonHook.Get();
    if (!hook || weapon == WeaponName::nothing) return;
    // One icon a weapon: a second pickup of the same gun brings rounds, not another icon.
    if (std::find(shown_.begin(), shown_.end(), weapon) != shown_.end()) return;
    // Recorded only past the hook check, so a weapon that came while there was no hook can still
    // get its icon at a later pickup.
    shown_.push_back(weapon);
    const std::string name(EnumName(weapon));
    auto* icon = Widgets::MakeButton(gameObject().scene(), hook->transform(), "ButtonElement." + name, ShortName(weapon), {0.5f, 0.5f},
                                     {0.f, 0.f}, kIconSize);
    // The enum value is the index, so it must stay below the seven entries of `colors`.
    icon->color = colors[static_cast<std::size_t>(weapon)];
    icon->fontSize = 13.f;
    subs_.push_back(icon->onClick.Subscribe([this, weapon] { ChooseWeapon(weapon); }));
}

void WeaponButtons::ChooseWeapon(WeaponName weapon) {
    // Listeners hear of the choice before the manager acts on it, and also when there is no
    // manager.
    onChooseWeapon.Raise(weapon);
    hf::Log::Info(std::string(EnumName(weapon)));
    if (auto* manager = WeaponManager::Instance()) manager->ChangeWeapon(weapon);
}

void WeaponButtons::ChangeWeapon() {
    onChangeWeapon.Raise();
    if (auto* manager = WeaponManager::Instance()) manager->ChangeWeapon();
}

void WeaponButtons::ChangeSprite(WeaponName weapon) {
    hf::Button* button = changeButon.Get();
    if (!button) return;
    if (!button->gameObject().activeSelf()) button->gameObject().SetActive(true);
    button->label = ShortName(weapon);
    if (auto* image = changeButtonImage.Get()) {
        image->gameObject().SetActive(weapon != WeaponName::nothing);
        if (weapon != WeaponName::nothing) image->color = colors[static_cast<std::size_t>(weapon)];
    }
}
