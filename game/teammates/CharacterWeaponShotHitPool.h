#pragma once
// The sprays where a bodyguard's shots strike zombies: a small pool of its own, made when the
// rifle first comes into play and grown when every spray is showing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"

#include <vector>

namespace hf {
class GameObject;
}
class Character;
class WeaponCharacter;

class CharacterWeaponShotHitPool final : public hf::Component {
public:
    static constexpr float Reach = 100.f;        // m
    static constexpr float HolderHeight = 1.7f;  // m over the holder's feet the ray starts
    static constexpr float TargetHeight = 1.f;   // m over the target's feet it heads for

    int poolCount = 3;
    bool autoExpand = true;
    std::vector<hf::Template> shootHitTemplateList;
    std::vector<hf::Handle<hf::GameObject>> poolHit;
    WeaponCharacter* weaponCharacter = nullptr;
    Character* character = nullptr;

    void CreateShootHit();
    // A spray not showing now; null when all show and the pool may not grow.
    hf::GameObject* FreeHit();

    void Awake() override;
    void Start() override;

private:
    hf::GameObject* Make();
    hf::Handle<hf::GameObject> container_;
    std::vector<hf::RaycastHit> hits_;
    hf::Subscription shotSub_;
};
