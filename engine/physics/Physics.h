#pragma once
// Scene queries against the current PhysicsWorld. They see colliders as of the last fixed step
// (or PhysicsWorld::SyncTransforms); colliders enabled since then are included at once.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace hf {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;  // m from the origin
};

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

constexpr std::uint32_t kAllLayers = ~0u;

class Physics {
public:
    // Whether UseGlobal queries report triggers. On by default, as in the usual engines: a query
    // that must pass through pickup volumes says Ignore or masks their layer out.
    static inline bool queriesHitTriggers = true;

    // Closest hit within maxDistance along direction (need not be unit length). Bit n of
    // layerMask admits GameObjects on layer n.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                        std::uint32_t layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The closest hit on a collider that `takes` accepts, passing through the others: the first
    // accepted hit of RaycastAll, without working out the hits behind it.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                        const std::function<bool(const Collider&)>& takes, std::uint32_t layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // One hit per collider (its nearest), nearest first.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              std::uint32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching the sphere, in the order they were enabled.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                std::uint32_t layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The same into a list the caller keeps (it is cleared first), so a query made every frame
    // allocates nothing once the list has grown.
    static void RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           std::vector<RaycastHit>& hits, std::uint32_t layerMask = kAllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static void OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& found,
                              std::uint32_t layerMask = kAllLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace hf
