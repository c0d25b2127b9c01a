#pragma once
// What a dead zombie leaves behind: 4 times in 100 an ammunition box, 34 times in 100 a few coins,
// otherwise nothing.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Resources.h"

#include <glm/glm.hpp>

#include <vector>

class Enemy;

class ZombieDropMaker final : public hf::Component {
public:
    enum class Drop { Nothing, Ammo, Money };
    static constexpr int AmmoFromRoll = 96;   // rolls 96..99
    static constexpr int MoneyUpToRoll = 33;  // rolls 0..33
    static constexpr int MinMoney = 3, MaxMoney = 29;
    static constexpr int FirstBoxAmmo = 6, SecondBoxAmmo = 2;

    std::vector<hf::Template> ammos;
    hf::Template moneyItem;

    // A roll in 0..99 decides the drop.
    static Drop DropFor(int roll);
    void OnDeadZombie(Enemy* enemy);
    // Rolls for a drop and leaves it at `where`.
    void DropAt(const glm::vec3& where);

    void Start() override;

private:
    hf::Subscription deadSub_;
};
