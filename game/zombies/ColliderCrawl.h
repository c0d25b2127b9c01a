#pragma once
// A crawler lies low while it moves and rears up to strike: two body colliders take turns.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace hf {
class Collider;
}
class Enemy;

class ColliderCrawl final : public hf::Component {
public:
    Enemy* enemy = nullptr;
    hf::Collider* capsuleV = nullptr;  // upright, while striking
    hf::Collider* capsuleH = nullptr;  // lying, while crawling

    void Awake() override;

private:
    void Upright(bool upright);
    hf::Subscription attackSub_, moveSub_, deathSub_;
};
