#pragma once
// One weapon's tuning, read from content/weapons.json; the file holds every weapon.
#include "engine/render/Color.h"
#include "game/weapons/WeaponTypes.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

class ContentFile;

struct WeaponData {
    WeaponName weaponName = WeaponName::nothing;
    WeaponType weaponType = WeaponType::range;
    int damage = 10;               // per body hit; a head hit deals three times this
    float shootDelay = 0.5f;       // s after an attack before the next is accepted
    float reloadDelay = 1.5f;      // s of reload after its fixed 0.5 s lead-in
    int capacityMagazine = 6;      // rounds; 0 for melee weapons
    float shootDistance = 30.f;    // m, reach of a shot and of the automatic trigger
    int shootLine = 1;             // rays per ranged shot
    int ammoAtStart = 0;           // rounds
    glm::vec2 recoilx{0.f}, recoily{0.f};  // recoil ranges for the movement controller
    hf::Color color{0.2f, 0.2f, 0.22f};     // the in-hand model and pickups
    // Sounds of the game's library, by name.
    std::string shootClip = "shot_pistol", reloadClip = "reload", emptyClip = "empty_click";
};

// How shots look where they end: a spray where a zombie is hit (one of `hits`, picked at random
// each time), a streak to whatever else a ray meets, and the muzzle flash.
struct ShotEffectsData {
    struct Spray {
        int count = 14;                             // particles
        float minSpeed = 1.5f, maxSpeed = 4.f;      // m/s
        float minSize = 0.05f, maxSize = 0.12f;     // m
        float coneAngle = 35.f;                     // degrees about the surface normal
        float minLifetime = 0.3f, maxLifetime = 0.7f;  // s
    };
    std::vector<Spray> hits;
    float hitLifetime = 2.f;        // s a hit effect stays before it goes back to the pool
    float tracerLifetime = 0.3f;    // s a streak stays taken from the pool
    float tracerFade = 0.12f;       // s it takes to fade
    float muzzleFlashSize = 0.35f;  // m
    // The spray's colour and the bite's glow: red, or green when the player chooses it.
    struct Blood {
        hf::Color red, green;
    } blood;
};

struct WeaponsData {
    std::array<WeaponData, std::size(kAllWeapons)> weapons{};
    // The ammunition boxes a dead zombie may leave, in template order.
    struct AmmoDrop {
        WeaponName weaponName = WeaponName::ShotGun;
        int ammoCount = 1;  // rounds in the box as authored
    };
    std::vector<AmmoDrop> dropAmmo;
    ShotEffectsData effects;

    const WeaponData& Of(WeaponName name) const { return weapons[static_cast<std::size_t>(name)]; }

    static WeaponsData FromContent(const ContentFile& file);
};
