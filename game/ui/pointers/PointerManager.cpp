/*
 * Pairs pointers with pooled icons and moves the icons. Add takes an icon from the pool, Remove
 * gives it back, and LateUpdate sorts the enemy list by distance from the player and passes the
 * nearest entries, then the items, to Place. Place chooses between arrow and mark and works in
 * canvas units with y down. Without a pool, a hook or a template builder, Add does nothing.
 */
#include "game/ui/pointers/PointerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/pool/ObjectPool.h"
#include "game/ui/pointers/Pointer.h"
#include "game/ui/pointers/PointerIcon.h"

#include <algorithm>

using Develop::Utils::Pool::ObjectPool;

void PointerManager::Construct(ObjectPool* pool) { _pool = pool; }

void PointerManager::Inject(hf::Services& services) { Construct(services.Resolve<ObjectPool>()); }

void PointerManager::Awake() {
    // An instance that cannot claim the single slot removes its whole object.
    if (!Claim(this)) hf::Destroy(&gameObject());
}

void PointerManager::OnDestroy() { Release(this); }

void PointerManager::Add(std::vector<PointerData>& list, Pointer* pointer, const hf::Template& icon) {
    auto* pool = _pool.Get();
    auto* hook = _pointerHook.Get();
    if (!pool || !hook || !pointer || !icon.build) return;
    PointerIcon* made = pool->Get<PointerIcon>(icon, &hook->transform());
    if (!made) return;
    // Activation runs the icon's OnEnable, which clears the state of its last use.
    made->gameObject().SetActive(true);
    list.push_back({pointer, made});
}

void PointerManager::Remove(std::vector<PointerData>& list, Pointer* pointer) {
    auto* pool = _pool.Get();
    std::erase_if(list, [&](const PointerData& d) {
        // Entries whose pointer has died are cleared in the same pass, and their icons go back to
        // the pool too.
        const bool gone = !d.pointer || d.pointer.Get() == pointer;
        if (gone && pool && d.pointerIcon) pool->Release(d.pointerIcon.Get());
        return gone;
    });
}

void PointerManager::AddToEnemyList(Pointer* pointer) { Add(_enemyPointers, pointer, enemyIcon); }
void PointerManager::RemoveFromEnemyList(Pointer* pointer) { Remove(_enemyPointers, pointer); }
void PointerManager::AddToWeaponItemList(Pointer* pointer) { Add(_weaponItemPointers, pointer, itemIcon); }
void PointerManager::RemoveFromWeaponItemList(Pointer* pointer) { Remove(_weaponItemPointers, pointer); }

PointerManager::Placement PointerManager::Place(const hf::Camera& camera, glm::vec3 target, glm::vec3 player, PointerIcon& icon) {
    const glm::vec2 canvas = hf::Screen::canvasSize();
    const float W = canvas.x, H = canvas.y;
    const glm::vec3 screen = camera.WorldToScreenPoint(target);
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 forward = camera.transform().rotation() * glm::vec3(0.f, 0.f, 1.f);
    const bool behind = glm::dot(forward, target - eye) < 0.f;
    glm::vec2 at{screen.x, screen.y};
    if (behind) {
        // The projection comes out mirrored through the centre: mirrored back, the icon goes to
        // the bottom edge, or the top one for a target above the eye, and points outwards.
        at = {W - screen.x, target.y > eye.y ? 0.f : H};
        icon.Show();
    } else if (screen.x >= 0.f && screen.x < W && screen.y >= 0.f && screen.y < H) {
        // Hide must come first: on the change from arrow to mark it turns the mark on, and the
        // distance check then puts it out for a target nearer than LimitDis.
        icon.Hide();
        if (glm::distance(player, target) < LimitDis) icon.Deactivate();
        else icon.Activate();
    } else {
        icon.Show();
    }
    const float h = icon.HalfWidth();
    // On a 1920 by 1080 canvas with a half width of 24, (2000, 500) is clamped to (1896, 500) and
    // the arrow points along (104, 0). The canvas must be at least one icon wide and high, or
    // std::clamp gets its bounds reversed.
    const glm::vec2 clamped{std::clamp(at.x, h, W - h), std::clamp(at.y, h, H - h)};
    // For a target behind, `at` lies on the top or bottom edge, so at - clamped would often point
    // straight up or down whatever the side; the direction from the centre keeps the side.
    const glm::vec2 direction = behind ? clamped - glm::vec2{W * 0.5f, H * 0.5f} : at - clamped;
    icon.SetPosition(clamped);
    icon.SetRotation(direction);
    return {clamped, direction};
}

void PointerManager::LateUpdate() {
    const hf::Camera* camera = hf::Camera::main();
    const hf::GameObject* player = _player.Get();
    if (!camera || !player) return;
    const glm::vec3 p = player->transform().position();
    // The loops below dereference both handles, so entries with a dead one go first.
    std::erase_if(_enemyPointers, [](const PointerData& d) { return !d.pointer || !d.pointerIcon; });
    // Each zombie's place and distance once, not again in every comparison of the sort.
    byDistance_.clear();
    for (const auto& d : _enemyPointers) {
        const glm::vec3 at = d.pointer->transform().position();
        byDistance_.push_back({glm::distance(p, at), at, d});
    }
    std::sort(byDistance_.begin(), byDistance_.end(), [](const Ranked& a, const Ranked& b) { return a.distance < b.distance; });
    // Both lists have the same length here, so the sorted order can be written back by index.
    for (std::size_t i = 0; i < byDistance_.size(); ++i) _enemyPointers[i] = byDistance_[i].data;
    // With 45 zombies, 30 are placed and the other 15 icons are not moved this frame.
    const std::size_t placed = std::min(EnemiesPlaced, byDistance_.size());
    for (std::size_t i = 0; i < placed; ++i) Place(*camera, byDistance_[i].at, p, *byDistance_[i].data.pointerIcon);
    for (const auto& d : _weaponItemPointers)
        if (d.pointer && d.pointerIcon) Place(*camera, d.pointer->transform().position(), p, *d.pointerIcon);
}
