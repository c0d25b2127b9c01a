/*
 * Waits for zombie deaths and makes one roll for each, which DropFor turns into a kind of drop.
 * DropAt then creates the item where the zombie was, turns it at random and sets how much it
 * holds.
 */
#include "game/zombies/ZombieDropMaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/economy/MoneyItem.h"
#include "game/weapons/AmmoItem.h"
#include "game/zombies/Enemy.h"

#include <string>

namespace {
glm::vec3 RandomEuler() {
    const float x = hf::Random::Range(0.f, 360.f);
    const float y = hf::Random::Range(0.f, 360.f);
    const float z = hf::Random::Range(0.f, 360.f);
    return {x, y, z};
}
}  // namespace

// Both limits belong to their drop: 33 is still money, 34 to 95 give nothing, and 96 is already
// ammunition.
ZombieDropMaker::Drop ZombieDropMaker::DropFor(int roll) {
    if (roll >= AmmoFromRoll) return Drop::Ammo;
    if (roll <= MoneyUpToRoll) return Drop::Money;
    return Drop::Nothing;
}

void ZombieDropMaker::Start() {
    deadSub_ = Enemy::onDeadZombie.Subscribe([this](Enemy* enemy) { OnDeadZombie(enemy); });
}

void ZombieDropMaker::OnDeadZombie(Enemy* enemy) {
    if (enemy) DropAt(enemy->transform().position());
}

void ZombieDropMaker::DropAt(const glm::vec3& where) {
    const int roll = hf::Random::Range(0, 100);
    hf::Log::Info(std::to_string(roll));
    hf::Scene& scene = gameObject().scene();
    switch (DropFor(roll)) {
        case Drop::Ammo: {
            // An ammunition roll with no boxes set up leaves nothing; it does not fall back to
            // money.
            if (ammos.empty()) return;
            const int index = hf::Random::Range(0, static_cast<int>(ammos.size()));
            hf::GameObject* o = hf::Resources::Instantiate(ammos[static_cast<std::size_t>(index)], scene);
            o->transform().SetPosition(where);
            o->transform().SetEulerAngles(RandomEuler());
            if (auto* item = o->GetComponent<AmmoItem>()) {
                // The amount goes by the box's position in ammos: the first gets 6, the second 2,
                // and a box further on gets no Init call here.
                if (index == 0) item->Init(FirstBoxAmmo);
                else if (index == 1) item->Init(SecondBoxAmmo);
            }
            return;
        }
        case Drop::Money: {
            if (!moneyItem.build) return;
            hf::GameObject* o = hf::Resources::Instantiate(moneyItem, scene);
            o->transform().SetPosition(where);
            o->transform().SetEulerAngles(RandomEuler());
            // The + 1 is there because Range leaves out its upper end, so the coins are worth 3 to
            // 29.
            if (auto* coin = o->GetComponent<MoneyItem>()) coin->Setup(hf::Random::Range(MinMoney, MaxMoney + 1));
            return;
        }
        case Drop::Nothing: return;
    }
}
