/*
 * Describes the pickups as templates whose functions assemble a small object tree when they are
 * built. The root carries the tag, the trigger and the item component, while the visible meshes
 * hang below it as children. The item component also receives the renderer that serves as its
 * highlight: the box's own mesh for ammunition, a separate rim for the coin. `WeaponAmmoManger`
 * looks for the item component on the root, so it has to stay there.
 */
#include "game/weapons/PickupTemplates.h"

#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/MoneyItem.h"
#include "game/weapons/AmmoItem.h"

#include <string>

namespace {
constexpr float kPickupRadius = 0.45f;  // m, trigger round a pickup
}

// `weapon` gives just the band's colour; the name and the count come from `drop`. The values are
// copied into the function, which may run long after both references are gone.
hf::Template AmmoBoxTemplate(const WeaponsData::AmmoDrop& drop, const WeaponData& weapon) {
    const std::string name = "Ammo" + std::string(EnumName(drop.weaponName));
    const hf::Color color = weapon.color;
    return {name, [drop, color, name](hf::Scene& scene, hf::Transform* parent) {
                auto* o = scene.CreateGameObject(name, parent);
                o->tag = "Item";
                auto* box = scene.CreateGameObject("Box", &o->transform());
                // Half the box's height of 0.3, so a centred mesh rests its underside on the
                // root's origin.
                box->transform().localPosition = {0.f, 0.15f, 0.f};
                box->transform().localScale = {0.4f, 0.3f, 0.3f};
                auto* look = box->AddComponent<hf::MeshRenderer>();
                look->color = {0.3f, 0.4f, 0.2f, 1.f};
                auto* band = scene.CreateGameObject("Band", &box->transform());
                // The scale multiplies the box's own: 0.408 by 0.09 by 0.306. The extra 2 percent
                // lifts the band's sides off those of the box, which would otherwise flicker in
                // the same plane.
                band->transform().localScale = {1.02f, 0.3f, 1.02f};
                band->AddComponent<hf::MeshRenderer>()->color = color;
                auto* trigger = o->AddComponent<hf::SphereCollider>();
                trigger->isTrigger = true;
                trigger->radius = kPickupRadius;
                auto* item = o->AddComponent<AmmoItem>();
                item->weaponName = drop.weaponName;
                item->ammoCount = drop.ammoCount;
                item->outline = look;
                return o;
            }};
}

hf::Template CoinTemplate() {
    return {"MoneyItem", [](hf::Scene& scene, hf::Transform* parent) {
                auto* o = scene.CreateGameObject("MoneyItem", parent);
                o->tag = "Item";
                auto* coin = scene.CreateGameObject("Coin", &o->transform());
                coin->transform().localPosition = {0.f, 0.3f, 0.f};
                coin->transform().localScale = {0.45f, 0.04f, 0.45f};
                // The disc is thin along its y axis; a quarter turn about x points that axis along
                // z and stands the coin on edge.
                coin->transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
                auto* face = coin->AddComponent<hf::MeshRenderer>();
                face->mesh = hf::PrimitiveMesh::Cylinder;
                face->color = {0.95f, 0.78f, 0.2f, 1.f};
                // The highlight is a rim drawn while the outline renderer is switched on.
                auto* rim = scene.CreateGameObject("Outline", &coin->transform());
                // Relative to the coin, so the rim is 0.5175 across against 0.45 and shows round
                // the edge.
                rim->transform().localScale = {1.15f, 1.2f, 1.15f};
                auto* outline = rim->AddComponent<hf::MeshRenderer>();
                outline->mesh = hf::PrimitiveMesh::Cylinder;
                outline->color = {1.f, 0.9f, 0.4f, 0.35f};
                outline->outline = true;
                outline->SetEnabled(false);
                auto* trigger = o->AddComponent<hf::SphereCollider>();
                trigger->isTrigger = true;
                trigger->radius = kPickupRadius;
                o->AddComponent<MoneyItem>()->outline = outline;
                return o;
            }};
}
