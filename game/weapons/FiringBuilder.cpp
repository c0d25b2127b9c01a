/*
 * Adds the firing components to each weapon that has a model, and describes the pooled sprays and
 * tracers those components spawn. Equip makes the hit templates once and gives every equipped
 * weapon a copy of the list. It then matches the weapon with its content data by name, and a
 * ranged weapon that has a look also gets a muzzle, a flash and streaks.
 */
#include "game/weapons/FiringBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Flash.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TrailRenderer.h"
#include "game/weapons/PointOfShoot.h"
#include "game/weapons/ShootHitPoolElement.h"
#include "game/weapons/SprayBurst.h"
#include "game/weapons/TracerPoolElement.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponAttacker.h"
#include "game/weapons/WeaponAttackerVisual.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/WeaponModel.h"
#include "game/weapons/WeaponVisual.h"

namespace Firing {
namespace {

// The muzzle at the front of the gun's barrel, under its look so it shows only in the hands.
hf::GameObject* BuildMuzzle(hf::GameObject& look, const ShotEffectsData& effects) {
    glm::vec3 tip{0.f};
    // The tip lies half the barrel's z scale ahead of its centre: a barrel at z 0.3 with scale 0.4
    // puts it at 0.5. The offset ignores any rotation of the barrel. Without a child of that name
    // the muzzle stays at the look's origin.
    if (const hf::GameObject* barrel = look.FindChild("Barrel"))
        tip = barrel->transform().localPosition + glm::vec3(0.f, 0.f, barrel->transform().localScale.z * 0.5f);
    auto* muzzle = look.scene().CreateGameObject("PointOfShoot", &look.transform());
    muzzle->transform().localPosition = tip;
    muzzle->AddComponent<PointOfShoot>();
    muzzle->AddComponent<hf::Flash>()->size = effects.muzzleFlashSize;
    return muzzle;
}

}  // namespace

hf::Template HitTemplate(const std::string& name, const ShotEffectsData::Spray& spray, float lifetime) {
    // Everything is captured by copy, because the template can build objects long after the
    // arguments of this call are gone.
    return {name, [spray, lifetime, name](hf::Scene& scene, hf::Transform* parent) {
                auto* o = scene.CreateGameObject(name, parent);
                // Made hidden: the attacker places it before it shows and bursts.
                o->SetActive(false);
                auto* burst = AddSprayBurst(*o, spray);
                auto* element = o->AddComponent<ShootHitPoolElement>();
                element->lifetime = lifetime;
                element->_particleSystemList.emplace_back(burst);
                return o;
            }};
}

hf::Template TracerTemplate(const ShotEffectsData& effects) {
    // Holds its own copy of the effects for the same reason as HitTemplate, so the content data
    // need not outlive it.
    return {"Tracer", [effects](hf::Scene& scene, hf::Transform* parent) {
                auto* o = scene.CreateGameObject("Tracer", parent);
                o->SetActive(false);
                auto* trail = o->AddComponent<hf::TrailRenderer>();
                trail->fadeTime = effects.tracerFade;
                auto* element = o->AddComponent<TracerPoolElement>();
                element->lifetime = effects.tracerLifetime;
                element->trailRenderer = trail;
                return o;
            }};
}

void Equip(WeaponManager& arsenal, const WeaponsData& data) {
    std::vector<hf::Template> hits;
    // The index goes into the name (ShootHit0, ShootHit1 and so on), so no two sprays share a
    // template name.
    for (std::size_t i = 0; i < data.effects.hits.size(); ++i)
        hits.push_back(HitTemplate("ShootHit" + std::to_string(i), data.effects.hits[i], data.effects.hitLifetime));
    for (auto& handle : arsenal.weapons) {
        Weapon* weapon = handle.Get();
        const WeaponModel* model = weapon ? weapon->weaponModel.Get() : nullptr;
        // The model's weapon name selects the data, so a weapon without a model, or a handle that
        // no longer resolves, gets no components at all.
        if (!model) continue;
        const WeaponData& w = data.Of(model->weaponData.weaponName);
        hf::GameObject& o = weapon->gameObject();
        auto* source = o.AddComponent<hf::AudioSource>();
        auto* attacker = o.AddComponent<WeaponAttacker>();
        attacker->weapon = weapon;
        attacker->shootLine = w.shootLine;
        attacker->_shootHitTemplateList = hits;
        auto* visual = o.AddComponent<WeaponVisual>();
        visual->weapon = weapon;
        visual->weaponSource = source;
        hf::GameObject* look = weapon->weaponObject.Get();
        // Melee weapons stop here with their attacker, sounds and visual in place; what follows
        // needs a barrel to fire from and a look to hang the muzzle under.
        if (w.weaponType != WeaponType::range || !look) continue;
        hf::GameObject* muzzle = BuildMuzzle(*look, data.effects);
        attacker->pointofShoot = muzzle;
        visual->muzzleFlash = muzzle->GetComponent<hf::Flash>();
        o.AddComponent<WeaponAttackerVisual>()->bulletTrail = TracerTemplate(data.effects);
    }
}

}  // namespace Firing
