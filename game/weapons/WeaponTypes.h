#pragma once
// The arsenal's shared enums. Member names are also store keys, shop names and analytics texts,
// so they are spelled exactly as the game always has.
#include <optional>
#include <string_view>

enum class WeaponName { ShotGun = 0, Revolver = 1, Axe = 2, Uzi = 3, AKM = 4, Pistol = 5, nothing = 6 };
enum class WeaponType { melee = 0, range = 1 };
enum class StateWeapon { ActiveState = 0, DeActiveState = 1 };

// Every real weapon, in list order (nothing excluded).
inline constexpr WeaponName kAllWeapons[] = {WeaponName::ShotGun, WeaponName::Revolver, WeaponName::Axe,
                                             WeaponName::Uzi,     WeaponName::AKM,      WeaponName::Pistol};

constexpr std::string_view EnumName(WeaponName n) {
    switch (n) {
        case WeaponName::ShotGun: return "ShotGun";
        case WeaponName::Revolver: return "Revolver";
        case WeaponName::Axe: return "Axe";
        case WeaponName::Uzi: return "Uzi";
        case WeaponName::AKM: return "AKM";
        case WeaponName::Pistol: return "Pistol";
        case WeaponName::nothing: return "nothing";
    }
    return "nothing";
}

constexpr std::string_view EnumName(WeaponType t) { return t == WeaponType::melee ? "melee" : "range"; }
constexpr std::string_view EnumName(StateWeapon s) { return s == StateWeapon::ActiveState ? "ActiveState" : "DeActiveState"; }

// The member spelled exactly so, `nothing` included.
inline std::optional<WeaponName> ParseWeaponName(std::string_view text) {
    for (WeaponName n : kAllWeapons)
        if (EnumName(n) == text) return n;
    if (text == EnumName(WeaponName::nothing)) return WeaponName::nothing;
    return std::nullopt;
}
