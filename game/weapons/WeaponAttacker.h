#pragma once
// Turns a weapon's attack into hits. A ranged shot casts `shootLine` rays from the camera through
// the screen centre, each spread a little more than the last, and every zombie collider a ray
// crosses takes the weapon's damage (three times that on the head), so one ray can hurt several
// zombies in a line, and the head and body of one. A melee blow strikes the first thing within
// reach of the camera. Zombie hits leave a pooled hit effect.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"

#include <glm/glm.hpp>

#include <vector>

namespace Develop::Utils::Pool {
class ObjectPool;
}
namespace hf {
class GameObject;
struct RaycastHit;
}  // namespace hf
struct CrosshairView;
class Weapon;

class WeaponAttacker final : public hf::Component {
public:
    static constexpr float MeleeDistance = 7.f;  // m from the camera
    static constexpr float SpreadStep = 0.01f;   // growth of the spread per ray, along the camera's right and up
    static constexpr int HeadMultiplier = 3;

    static inline hf::Event<> onHeadShot{"WeaponAttacker.onHeadShot"};
    // A ray ended on something that is not a zombie (or a blow landed), from the muzzle.
    hf::Event<glm::vec3, glm::vec3> onVisualShoot{"WeaponAttacker.onVisualShoot"};

    hf::Handle<Weapon> weapon;
    int shootLine = 1;
    std::vector<hf::Template> _shootHitTemplateList;  // hit effects, each made of a ShootHitPoolElement
    hf::Handle<hf::GameObject> pointofShoot;           // the PointOfShoot among the weapon's children when empty
    hf::Handle<Develop::Utils::Pool::ObjectPool> _pool;

    void Construct(Develop::Utils::Pool::ObjectPool* pool);
    void Shoot(int magazine);

    void Inject(hf::Services& services) override;
    void Awake() override;

private:
    void ShootRanged(int damage, float distance);
    void Strike(int damage);
    static void Damage(const hf::RaycastHit& hit, int damage);
    void SpawnHit(const hf::RaycastHit& hit);
    glm::vec3 Muzzle() const;
    // The player the weapon hangs on: the rays pass through its own body.
    const hf::GameObject& Owner() const;
    // The owner's crosshair, which the rays go through.
    static const CrosshairView* Crosshair(const hf::GameObject& owner);

    hf::Subscription shootSub_;
};
