/*
 * Assembles the weapons in the player's hand, the object that drops pickups, and the rounds
 * counter on the HUD. A weapon is an object under the hand that carries its data, ammunition and
 * logic, with its visible parts on a separate child, so it can be hidden while its components stay
 * active. The counter is split the same way between a controller and the panel it shows. All three
 * builders work only from their arguments and do not depend on each other's order.
 */
#include "game/scenes/ArsenalBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/core/PrimitivePart.h"
#include "game/ui/WidgetBuilders.h"
#include "game/weapons/BulletCounterUIController.h"
#include "game/weapons/PickupTemplates.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponAmmo.h"
#include "game/zombies/ZombieDropMaker.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/WeaponModel.h"

#include <string>

namespace Arsenal {
namespace {

// The look in the hand: a haft and head for the axe, a stock and barrel for the guns, longer
// for the long guns.
void BuildLook(hf::Scene& scene, hf::Transform& look, const WeaponData& w) {
    const hf::Color metal{0.25f, 0.25f, 0.28f, 1.f};
    if (w.weaponType == WeaponType::melee) {
        // The cylinder's axis runs along y; the quarter turn about x lays the haft along z, the
        // direction in which the weapons point.
        MakePrimitivePart(scene, look, "Haft", hf::PrimitiveMesh::Cylinder, {0.f, 0.f, 0.25f}, {0.05f, 0.4f, 0.05f}, w.color)
            ->transform()
            .SetLocalEulerAngles({90.f, 0.f, 0.f});
        MakePrimitivePart(scene, look, "Head", hf::PrimitiveMesh::Box, {0.f, 0.1f, 0.62f}, {0.04f, 0.25f, 0.14f}, metal);
        return;
    }
    // Chosen by name and not by type, so a new long gun must be added here to get the long barrel
    // and the stock.
    const bool longGun = w.weaponName == WeaponName::ShotGun || w.weaponName == WeaponName::AKM;
    const float barrel = longGun ? 0.8f : 0.28f;
    MakePrimitivePart(scene, look, "Grip", hf::PrimitiveMesh::Box, {0.f, -0.06f, 0.f}, {0.05f, 0.14f, 0.07f}, w.color);
    MakePrimitivePart(scene, look, "Body", hf::PrimitiveMesh::Box, {0.f, 0.03f, 0.08f}, {0.07f, 0.08f, 0.24f}, metal);
    // Half the length is added to the centre so the near end stays at 0.2 on the body: a barrel of
    // 0.8 spans 0.2 to 1.0, one of 0.28 spans 0.2 to 0.48.
    MakePrimitivePart(scene, look, "Barrel", hf::PrimitiveMesh::Box, {0.f, 0.05f, 0.2f + barrel * 0.5f}, {0.04f, 0.04f, barrel},
                      metal);
    if (longGun)
        MakePrimitivePart(scene, look, "Stock", hf::PrimitiveMesh::Box, {0.f, 0.f, -0.18f}, {0.06f, 0.1f, 0.3f}, w.color);
}

}  // namespace

WeaponManager* BuildWeapons(hf::Scene& scene, hf::GameObject& owner, hf::Transform& hand, const WeaponsData& data) {
    auto* manager = owner.AddComponent<WeaponManager>();
    // The manager's list follows the order of kAllWeapons, so reordering that array reorders the
    // weapons too.
    for (WeaponName name : kAllWeapons) {
        const WeaponData& w = data.Of(name);
        auto* o = scene.CreateGameObject(std::string(EnumName(name)), &hand);
        auto* ammo = o->AddComponent<WeaponAmmo>();
        auto* model = o->AddComponent<WeaponModel>();
        model->weaponData = w;
        model->weaponAmmo = ammo;
        auto* weapon = o->AddComponent<Weapon>();
        weapon->weaponModel = model;
        auto* look = scene.CreateGameObject("Look", &o->transform());
        BuildLook(scene, look->transform(), w);
        // Only the look is switched off. The object above it stays active with its weapon, model
        // and ammunition components.
        look->SetActive(false);
        weapon->weaponObject = look;
        auto* leftHand = scene.CreateGameObject("LeftIk", &o->transform());
        // The point for the left hand lies close to the right one on a melee weapon and further
        // forward on a gun, under the barrel.
        leftHand->transform().localPosition = {0.f, 0.f, w.weaponType == WeaponType::melee ? 0.1f : 0.35f};
        weapon->LeftIk = leftHand;
        manager->weapons.emplace_back(weapon);
    }
    return manager;
}

void BuildDrops(hf::Scene& scene, const WeaponsData& data) {
    auto* drops = scene.CreateGameObject("WeaponAmmoManger")->AddComponent<ZombieDropMaker>();
    // One template per entry of dropAmmo, in the same order; the weapon's own data is looked up by
    // the name in the entry.
    for (const auto& drop : data.dropAmmo) drops->ammos.push_back(AmmoBoxTemplate(drop, data.Of(drop.weaponName)));
    drops->moneyItem = CoinTemplate();
}

void BuildBulletCounter(hf::Scene& scene, hf::Transform& hud) {
    // The frame is fully transparent and only positions the counter. The dark background belongs
    // to the inner panel.
    auto* frame = Widgets::MakePanel(scene, hud, "BulletCounter", {0.f, 0.f, 0.f, 0.f});
    frame->id = "BulletCounter";
    frame->Place({1.f, 0.f}, {-110.f, 150.f}, {180.f, 70.f});
    auto* counterObject = &frame->gameObject();
    auto* info = Widgets::MakePanel(scene, counterObject->transform(), "BulletInfo", {0.f, 0.f, 0.f, 0.45f});
    auto* magazine = Widgets::MakeText(scene, info->transform(), "Magazine", "0", {0.5f, 0.5f}, {-40.f, 0.f}, {80.f, 56.f}, 40.f);
    magazine->id = "BulletCounterUIController.magazineProgressor";
    auto* reserve = Widgets::MakeText(scene, info->transform(), "Reserve", "0", {0.5f, 0.5f}, {45.f, -4.f}, {80.f, 40.f}, 26.f);
    reserve->id = "BulletCounterUIController.ammoProgressor";
    reserve->color = {0.85f, 0.85f, 0.8f, 1.f};
    auto* counter = counterObject->AddComponent<BulletCounterUIController>();
    counter->magazineProgressor = magazine;
    counter->ammoProgressor = reserve;
    // The controller sits on the frame and is given the inner panel, so hiding that panel with
    // both numbers does not switch off the controller itself.
    counter->infoObject = &info->gameObject();
}

}  // namespace Arsenal
