/*
 * Reads the weapons' content file into one WeaponsData: first a row per weapon, then the
 * ammunition drops, then the shot effects. Numbers are read through ContentNode together with
 * their limits, and text that does not fit is reported with Fail on its field. The weapon rows
 * have to come before the drops, because the check on a drop looks up the type of the weapon it
 * names.
 */
#include "game/weapons/WeaponData.h"

#include "game/audio/SoundRecipes.h"
#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

#include <algorithm>
#include <string>

namespace {
std::string Sound(const ContentNode& node, const std::string& field) {
    const std::string name = node.Text(field);
    // Checked against the game's own list, so a misspelt clip is reported while loading, with the
    // field and the name found there.
    const auto& names = GameSoundNames();
    if (std::find(names.begin(), names.end(), name) == names.end())
        node.Fail(field, "must name one of the game's sounds (got " + name + ")");
    return name;
}
}  // namespace

WeaponsData WeaponsData::FromContent(const ContentFile& f) {
    WeaponsData d;
    for (WeaponName name : kAllWeapons) {
        const ContentNode w(f, std::string(EnumName(name)));
        // Rows are placed by the enum's value, not by their order in the file, so each value in
        // kAllWeapons must be a valid index into weapons.
        WeaponData& data = d.weapons[static_cast<std::size_t>(name)];
        data.weaponName = name;
        const std::string type = w.Text("weaponType");
        if (type == "melee") data.weaponType = WeaponType::melee;
        else if (type == "range") data.weaponType = WeaponType::range;
        else w.Fail("weaponType", "must be melee or range (got " + type + ")");
        data.damage = w.Integer("damage", 0, 100000);
        data.shootDelay = static_cast<float>(w.Positive("shootDelay", 60.0));
        data.reloadDelay = static_cast<float>(w.Number("reloadDelay", 0.0, 60.0));
        const bool melee = data.weaponType == WeaponType::melee;
        // A melee weapon may have a magazine of 0, but a gun needs at least 1 round. The minimum
        // for shootLine follows the same split, since a ranged shot of 0 rays could hit nothing.
        data.capacityMagazine = w.Integer("capacityMagazine", melee ? 0 : 1, 1000);
        data.shootDistance = static_cast<float>(w.Positive("shootDistance", 1000.0));
        data.shootLine = w.Integer("shootLine", melee ? 0 : 1, 64);
        data.ammoAtStart = w.Integer("ammoAtStart", 0, 100000);
        data.recoilx = w.Vec2("recoilx");
        data.recoily = w.Vec2("recoily");
        data.color = w.Color("color");
        data.shootClip = Sound(w, "shootClip");
        data.reloadClip = Sound(w, "reloadClip");
        data.emptyClip = Sound(w, "emptyClip");
    }
    const ContentNode drops(f, "dropAmmo");
    for (const ContentNode& item : drops.Items(1)) {
        const auto name = ParseWeaponName(item.Text("weaponName"));
        // The order of the tests matters: the name is only dereferenced once it has parsed, and Of
        // is only asked about a real weapon.
        if (!name || *name == WeaponName::nothing || d.Of(*name).weaponType == WeaponType::melee)
            item.Fail("weaponName", "must name a ranged weapon");
        d.dropAmmo.push_back({*name, item.Integer("ammoCount", 1, 1000)});
    }

    const ContentNode effects(f, "effects");
    for (const ContentNode& hit : effects.List("hits").Items(1)) {
        ShotEffectsData::Spray spray;
        spray.count = hit.Integer("count", 1, 200);
        spray.minSpeed = static_cast<float>(hit.Number("minSpeed", 0.0, 50.0));
        // The lower end just read is the minimum for the upper one, here and for size and
        // lifetime, so a range cannot be reversed. With a minSpeed of 3, a maxSpeed of 2 is out of
        // bounds, and 3 gives every particle the same speed.
        spray.maxSpeed = static_cast<float>(hit.Number("maxSpeed", spray.minSpeed, 50.0));
        spray.minSize = static_cast<float>(hit.Positive("minSize"));
        spray.maxSize = static_cast<float>(hit.Number("maxSize", spray.minSize, 2.0));
        spray.coneAngle = static_cast<float>(hit.Number("coneAngle", 0.0, 180.0));
        spray.minLifetime = static_cast<float>(hit.Positive("minLifetime"));
        spray.maxLifetime = static_cast<float>(hit.Number("maxLifetime", spray.minLifetime, 10.0));
        d.effects.hits.push_back(spray);
    }
    // One value shared by all the hit effects: how long an effect stays out of the pool, apart
    // from the particle lifetimes read per spray above.
    d.effects.hitLifetime = static_cast<float>(effects.Positive("hitLifetime"));
    d.effects.tracerLifetime = static_cast<float>(effects.Positive("tracerLifetime"));
    d.effects.tracerFade = static_cast<float>(effects.Positive("tracerFade"));
    d.effects.muzzleFlashSize = static_cast<float>(effects.Positive("muzzleFlashSize"));
    const ContentNode blood = effects.Child("blood");
    d.effects.blood.red = blood.Color("red");
    d.effects.blood.green = blood.Color("green");
    return d;
}
