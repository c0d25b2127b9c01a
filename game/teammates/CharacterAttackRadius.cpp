/*
 * Keeps a list of zombies near a bodyguard and reports on it at a fixed beat. Activate starts
 * Finder, which each period sweeps the sphere, picks the nearest listed zombie and raises onAttack
 * with it, or onRelax when the list is empty. Deaths come in separately through
 * Enemy::onDeadZombie and shorten the same list between two looks. The list holds handles, so an
 * entry whose zombie is gone reads empty and can be dropped.
 */
#include "game/teammates/CharacterAttackRadius.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyLayers.h"

#include <algorithm>

void CharacterAttackRadius::Awake() { deadSub_ = Enemy::onDeadZombie.Subscribe([this](Enemy* e) { Remove(e); }); }

void CharacterAttackRadius::Enter(hf::Collider& body) {
    if (!body.CompareTag("Enemy")) return;
    Enemy* e = body.gameObject().GetComponentInParent<Enemy>();
    if (!e || e->IsDead()) return;
    // Sweep passes zombies already listed through here again at each look, and one zombie may own
    // several tagged colliders; this check keeps it to one entry.
    if (std::any_of(enemies.begin(), enemies.end(), [e](const hf::Handle<Enemy>& h) { return h.Get() == e; })) return;
    enemies.emplace_back(e);
}

// Looked up like on entry: a zombie that walks out of range is no longer a target.
void CharacterAttackRadius::Exit(hf::Collider& body) {
    if (!body.CompareTag("Enemy")) return;
    if (Enemy* e = body.gameObject().GetComponentInParent<Enemy>()) Remove(e);
}

void CharacterAttackRadius::Sweep() {
    hf::Physics::OverlapSphere(transform().TransformPoint(center), radius, touching_, 1u << EnemyLayers::Body,
                               hf::QueryTriggerInteraction::Ignore);
    inside_.clear();
    for (hf::Collider* c : touching_) {
        if (!c->CompareTag("Enemy")) continue;
        if (Enemy* e = c->gameObject().GetComponentInParent<Enemy>()) inside_.push_back(e);
        Enter(*c);
    }
    // Erasing in place rather than rebuilding the list keeps the order of arrival, which settles
    // ties in Nearest. Empty handles go too, since inside_ holds no null.
    std::erase_if(enemies, [this](const hf::Handle<Enemy>& h) { return std::find(inside_.begin(), inside_.end(), h.Get()) == inside_.end(); });
}

void CharacterAttackRadius::Remove(const Enemy* enemy) {
    std::erase_if(enemies, [enemy](const hf::Handle<Enemy>& h) { return !h || h.Get() == enemy; });
}

Enemy* CharacterAttackRadius::Nearest(const glm::vec3& from) {
    // A pooled zombie handed out again is another zombie: its old handle reads empty.
    std::erase_if(enemies, [](const hf::Handle<Enemy>& h) { return !h; });
    Enemy* best = nullptr;
    float bestDistance = 0.f;
    for (auto& h : enemies) {
        const float d = glm::distance(from, h->transform().position());
        // The strict comparison leaves a tie with the earlier entry: distances 6, 4, 4 give the
        // second zombie, not the third.
        if (!best || d < bestDistance) {
            best = h.Get();
            bestDistance = d;
        }
    }
    return best;
}

void CharacterAttackRadius::Activate() {
    isActive = true;
    // Ends a finder still running, so a second Activate doesn't leave two loops raising events.
    StopRoutine(finder_);
    finder_ = StartRoutine(Finder());
}

void CharacterAttackRadius::Deactivate() {
    isActive = false;
    enemies.clear();
    StopRoutine(finder_);
    finder_ = 0;
}

hf::Routine CharacterAttackRadius::Finder() {
    for (;;) {
        // The wait comes first, so the first report follows Activate by one full period.
        co_await hf::WaitSeconds(FinderPeriod);
        Sweep();
        Enemy* e = Nearest(transform().position());
        if (!e) {
            onRelax.Raise();
            continue;
        }
        nearestTarget = e;
        if (e->IsDead()) continue;
        onAttack.Raise(e);
        hf::Log::Info("ONATTACK");
    }
}
