/*
 * Shows a spray wherever a shot's ray meets a collider tagged Enemy. Start fills a pool with
 * inactive copies under a container; each onShot then casts a ray from the holder towards his
 * current target and places a free spray at each matching hit. Being inactive is what marks a
 * spray as free, so no separate bookkeeping is kept.
 */
#include "game/teammates/CharacterWeaponShotHitPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/teammates/Character.h"
#include "game/teammates/WeaponCharacter.h"
#include "game/zombies/Enemy.h"

#include <glm/gtc/quaternion.hpp>

void CharacterWeaponShotHitPool::Awake() {
    // The weapon must be assigned before Awake runs, or no shot is ever listened for.
    if (weaponCharacter) shotSub_ = weaponCharacter->onShot.Subscribe([this] { CreateShootHit(); });
}

void CharacterWeaponShotHitPool::Start() {
    auto* container = gameObject().scene().CreateGameObject("ShootHitPool");
    container_ = container;
    for (int i = 0; i < poolCount; ++i) Make();
}

hf::GameObject* CharacterWeaponShotHitPool::Make() {
    hf::GameObject* container = container_.Get();
    if (!container || shootHitTemplateList.empty()) return nullptr;
    // One look per copy in turn: no dice, so the farm's other draws stay where they are.
    const hf::Template& look = shootHitTemplateList[poolHit.size() % shootHitTemplateList.size()];
    hf::GameObject* o = hf::Resources::Instantiate(look, gameObject().scene(), &container->transform());
    if (!o) return nullptr;
    o->SetActive(false);
    // The list's size picks the look of the next copy: with two looks, the first three copies take
    // 0, 1, 0.
    poolHit.emplace_back(o);
    return o;
}

hf::GameObject* CharacterWeaponShotHitPool::FreeHit() {
    for (auto& h : poolHit)
        if (hf::GameObject* o = h.Get(); o && !o->activeSelf()) return o;
    return autoExpand ? Make() : nullptr;
}

void CharacterWeaponShotHitPool::CreateShootHit() {
    Enemy* target = character ? character->target.Get() : nullptr;
    if (!target || !weaponCharacter) return;
    const glm::vec3 from = weaponCharacter->transform().position() + glm::vec3(0.f, HolderHeight, 0.f);
    const glm::vec3 to = target->transform().position() + glm::vec3(0.f, TargetHeight, 0.f);
    hf::Physics::RaycastAll(from, to - from, Reach, hits_, hf::kAllLayers, hf::QueryTriggerInteraction::Ignore);
    // One shot can strike several enemy colliders along the ray, and each uses up a spray of its
    // own.
    for (const auto& hit : hits_) {
        if (!hit.collider || !hit.collider->CompareTag("Enemy")) continue;
        hf::GameObject* spray = FreeHit();
        // With autoExpand off and all sprays showing, the shot's remaining hits go without one.
        if (!spray) return;
        hf::Transform& t = spray->transform();
        t.SetParent(&hit.collider->transform(), true);
        t.SetPosition(hit.point);
        // A near-zero normal can't be normalized, so the spray then keeps its rotation. quatLookAt
        // aims the local -Z axis, hence the minus: +Z ends up along the surface normal.
        if (glm::dot(hit.normal, hit.normal) > 1e-6f) t.SetRotation(glm::quatLookAt(-glm::normalize(hit.normal), glm::vec3(0.f, 1.f, 0.f)));
        spray->SetActive(true);
    }
}
