#pragma once
// Keeps a pooled icon on the HUD for every pointed-at zombie and item and, each frame after all
// movement, puts it at its target on screen or at the screen's edge turned towards it. Only the
// nearest zombies are placed anew each frame.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "game/core/pool/Singleton.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {
class Camera;
class Transform;
}  // namespace hf
namespace Develop::Utils::Pool {
class ObjectPool;
}
class Pointer;
class PointerIcon;

struct PointerData {
    hf::Handle<Pointer> pointer;
    hf::Handle<PointerIcon> pointerIcon;
};

class PointerManager final : public hf::Component, public SingleInstance<PointerManager> {
public:
    static constexpr float LimitDis = 20.f;      // m: a target in view and nearer shows no mark
    static constexpr std::size_t EnemiesPlaced = 30;  // nearest zombies placed each frame

    hf::Handle<hf::GameObject> _pointerHook;  // parent of the icons
    hf::Template enemyIcon, itemIcon;
    hf::Handle<hf::GameObject> _player;

    void Construct(Develop::Utils::Pool::ObjectPool* pool);

    void AddToEnemyList(Pointer* pointer);
    void RemoveFromEnemyList(Pointer* pointer);
    void AddToWeaponItemList(Pointer* pointer);
    void RemoveFromWeaponItemList(Pointer* pointer);

    const std::vector<PointerData>& enemyPointers() const { return _enemyPointers; }
    const std::vector<PointerData>& itemPointers() const { return _weaponItemPointers; }

    struct Placement {
        glm::vec2 position;   // canvas point (y down)
        glm::vec2 direction;  // canvas, y down: from the icon's place towards the target
    };
    // Puts `icon` for a target at `target` seen by `camera` from a player at `player`, and says where.
    static Placement Place(const hf::Camera& camera, glm::vec3 target, glm::vec3 player, PointerIcon& icon);

    void Inject(hf::Services& services) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void LateUpdate() override;
    void Add(std::vector<PointerData>& list, Pointer* pointer, const hf::Template& icon);
    void Remove(std::vector<PointerData>& list, Pointer* pointer);
    hf::Handle<Develop::Utils::Pool::ObjectPool> _pool;
    std::vector<PointerData> _enemyPointers, _weaponItemPointers;
    struct Ranked {
        float distance;
        glm::vec3 at;
        PointerData data;
    };
    std::vector<Ranked> byDistance_;  // kept between frames for its storage
};
