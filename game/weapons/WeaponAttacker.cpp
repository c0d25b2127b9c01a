/*
 * Resolves a weapon's shots against the physics world. Awake subscribes to the weapon's
 * onWeaponShoot, and each event reads the type and damage from the model and goes to ShootRanged
 * or Strike. Both cast along the owner's crosshair ray, skip the owner's own colliders and pass
 * tagged zombies to Damage and SpawnHit. The muzzle plays no part in what is hit; it is only the
 * start point sent with onVisualShoot. Without a model or a crosshair view the shot does nothing.
 */
#include "game/weapons/WeaponAttacker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/CrosshairProbe.h"
#include "game/core/IDamageable.h"
#include "game/weapons/PointOfShoot.h"
#include "game/weapons/ShootHitPoolElement.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponModel.h"

#include <cmath>

using Develop::Utils::Pool::ObjectPool;

void WeaponAttacker::Construct(ObjectPool* pool) { _pool = pool; }

void WeaponAttacker::Inject(hf::Services& services) { Construct(services.Resolve<ObjectPool>()); }

void WeaponAttacker::Awake() {
    if (!weapon) weapon = gameObject().GetComponent<Weapon>();
    if (!pointofShoot)
        if (auto* marker = gameObject().GetComponentInChildren<PointOfShoot>(true)) pointofShoot = &marker->gameObject();
    if (auto* w = weapon.Get()) shootSub_ = w->onWeaponShoot.Subscribe([this](int magazine) { Shoot(magazine); });
}

// Climbs to the topmost parent, so the player must be a root object: put under another one, that
// object would be taken as the owner and searched for the crosshair.
const hf::GameObject& WeaponAttacker::Owner() const {
    const hf::Transform* t = &transform();
    while (t->parent()) t = t->parent();
    return t->gameObject();
}

const CrosshairView* WeaponAttacker::Crosshair(const hf::GameObject& owner) {
    CrosshairProbe* probe = owner.GetComponent<CrosshairProbe>();
    return probe ? probe->View() : nullptr;
}

glm::vec3 WeaponAttacker::Muzzle() const {
    const hf::GameObject* point = pointofShoot.Get();
    return point ? point->transform().position() : transform().position();
}

void WeaponAttacker::Shoot(int) {
    const Weapon* w = weapon.Get();
    const WeaponModel* model = w ? w->weaponModel.Get() : nullptr;
    if (!model) return;
    if (model->weaponType == WeaponType::range) ShootRanged(model->damage, model->shootDistance);
    else Strike(model->damage);
}

void WeaponAttacker::ShootRanged(int damage, float distance) {
    const hf::GameObject& owner = Owner();
    const CrosshairView* view = Crosshair(owner);
    if (!view) return;
    const hf::Ray& aim = view->ray;
    for (int i = 0; i < shootLine; ++i) {
        // Ray 0 has no spread and goes exactly through the crosshair, while ray 3 may stray by up
        // to 0.03 along right and up. Normalising then keeps the direction at unit length.
        const float spread = SpreadStep * static_cast<float>(i);
        const float a = hf::Random::Range(-spread, spread);
        const float b = hf::Random::Range(-spread, spread);
        const glm::vec3 direction = glm::normalize(aim.direction + view->right * a + view->up * b);
        for (const hf::RaycastHit& hit :
             hf::Physics::RaycastAll(aim.origin, direction, distance, hf::kAllLayers, hf::QueryTriggerInteraction::Ignore)) {
            if (!hit.collider || hit.collider->transform().IsPartOf(owner.transform())) continue;
            // The head has its own tag and is scored apart from the body: with a damage of 10, a
            // ray through both deals 30 for the head and 10 for the body.
            if (hit.collider->CompareTag("EnemyHead")) {
                Damage(hit, HeadMultiplier * damage);
                SpawnHit(hit);
                onHeadShot.Raise();
            } else if (hit.collider->CompareTag("Enemy")) {
                Damage(hit, damage);
                SpawnHit(hit);
            } else {
                onVisualShoot.Raise(Muzzle(), hit.point);
            }
        }
    }
}

void WeaponAttacker::Strike(int damage) {
    const hf::GameObject& owner = Owner();
    const CrosshairView* view = Crosshair(owner);
    if (!view) return;
    const hf::Ray& aim = view->ray;
    // The first collider not belonging to the owner, in the order RaycastAll gives them, decides
    // the blow. If it is not a zombie, the blow ends with no damage, effect or event.
    for (const hf::RaycastHit& hit :
         hf::Physics::RaycastAll(aim.origin, aim.direction, MeleeDistance, hf::kAllLayers, hf::QueryTriggerInteraction::Ignore)) {
        if (!hit.collider || hit.collider->transform().IsPartOf(owner.transform())) continue;
        hf::Log::Info(hit.collider->gameObject().name);
        if (hit.collider->CompareTag("Enemy")) Damage(hit, damage);
        else if (hit.collider->CompareTag("EnemyHead")) Damage(hit, HeadMultiplier * damage);
        else return;
        hf::Log::Info("урон");
        onVisualShoot.Raise(Muzzle(), hit.point);
        SpawnHit(hit);
        return;
    }
}

// The collider may be just a part of the zombie, so the target is searched for up through its
// parents; if none is found, no damage is dealt.
void WeaponAttacker::Damage(const hf::RaycastHit& hit, int damage) {
    if (auto* target = hit.collider->gameObject().GetComponentInParent<IDamageable>()) target->TakeDamage(damage);
}

void WeaponAttacker::SpawnHit(const hf::RaycastHit& hit) {
    ObjectPool* pool = _pool.Get();
    if (!pool || _shootHitTemplateList.empty()) return;
    // With 3 templates the index must be 0, 1 or 2, so this relies on the integer Range leaving
    // out its upper end.
    const auto pick = static_cast<std::size_t>(hf::Random::Range(0, static_cast<int>(_shootHitTemplateList.size())));
    // Taken inactive and shown once in place, so its burst starts where the hit is.
    auto* effect = pool->Get<ShootHitPoolElement>(_shootHitTemplateList[pick], nullptr, false);
    if (!effect) return;
    hf::Transform& t = effect->transform();
    t.SetPosition(hit.point);
    // LookAt needs an up vector that is not parallel to the view direction. A normal of (0, 1, 0),
    // as on a floor, would match the usual up, so z takes its place there.
    const bool upright = std::abs(hit.normal.y) > 0.99f;
    t.LookAt(hit.point + hit.normal, upright ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(0.f, 1.f, 0.f));
    // Attached only after it is placed and turned, so the spray follows the collider until
    // ShootHitPoolElement moves it away a frame later.
    t.SetParent(&hit.collider->transform(), true);
    effect->gameObject().SetActive(true);
}
