#pragma once
// The Bullet side of the physics module: the world, and what each collider and body put in it.
// Only physics sources (and benchmarks that time raw Bullet) include this.
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hf {

class Rigidbody;

// Broadphase categories. They sit above Bullet's predefined filter bits, so a query left at
// Bullet's default filter matches nothing by accident.
namespace filter {
constexpr int kDynamic = 1 << 6;
constexpr int kKinematic = 1 << 7;  // kinematic bodies, moved colliders, controllers
constexpr int kStatic = 1 << 8;
constexpr int kStaticTrigger = 1 << 9;
constexpr int kMovingTrigger = 1 << 10;
constexpr int kQuery = 1 << 11;  // rays, sweeps and overlaps
}  // namespace filter

// Shapes closer than this (m) touch. Exactly touching faces report tiny distances of either
// sign; the slop keeps them from flickering in and out.
constexpr btScalar kTouchSlop = btScalar(1e-4);

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(const glm::vec3& p, const glm::quat& q) { return btTransform(ToBt(q), ToBt(p)); }

struct BodyBinding;
struct PhysicsBackend;

// Where a collider's shape sits in the world, and the scale it is built at.
struct ColliderPose {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale{1.f};
};

struct ColliderBinding {
    PhysicsBackend* backend = nullptr;
    Collider* collider = nullptr;
    std::uint32_t serial = 0;  // registration order: sorts pairs and overlaps
    bool controller = false;
    Rigidbody* attached = nullptr;              // as of the last sync
    BodyBinding* body = nullptr;                // part of this body's shape, or else
    std::unique_ptr<btCollisionObject> object;  // its own object (none for an empty mesh)
    int group = 0;                              // the own object's category
    std::unique_ptr<btCollisionShape> shape;
    // Bullet reads triangle data in place, so the mesh keeps its own copy.
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    ColliderShape built;  // what `shape` was made from
    glm::vec3 builtScale{1.f};
    bool trigger = false;
    bool pending = true;   // enabled but not built yet: fields set right after AddComponent count
    bool settled = false;  // has taken part in a step: only moves after that make it kinematic
    bool moved = false;
    glm::vec3 position{0.f};  // pose last given to Bullet
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    // `attached` holds while neither the enabled bodies nor any parent changed since.
    std::uint64_t attachedBodyChanges = ~std::uint64_t(0);
    std::uint64_t attachedHierarchyChanges = ~std::uint64_t(0);
    // The pose last worked out, and what from: the Transform's world stamp and the shape's centre.
    ColliderPose pose;
    std::uint64_t poseStamp = 0;
    glm::vec3 poseCenter{0.f};
    bool poseUpright = false;
};

struct BodyBinding {
    PhysicsBackend* backend = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderBinding*> members;  // the compound's children, in order
    bool kinematic = false;                 // settings as applied
    float mass = 1.f;
    bool useGravity = true;
    bool freezeRotation = false;
    glm::vec3 position{0.f};  // pose last exchanged with the Transform
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
};

struct TriggerContact {
    std::uint64_t key = 0;  // the lower serial in the high half
    Handle<Collider> a, b;  // a has the lower serial
    bool enteredA = false;  // OnTriggerEnter went out to a's side
    bool enteredB = false;
};

struct QueryFilter {
    std::uint32_t layerMask = ~0u;
    bool hitTriggers = true;
    const ColliderBinding* ignoreHierarchyOf = nullptr;  // a controller ignores itself and its children
};

struct RayResult {
    const btCollisionObject* object = nullptr;
    int child = -1;
    btScalar fraction = 1;
    btVector3 normal{0, 0, 0};
};

struct PhysicsBackend {
    PhysicsBackend();
    ~PhysicsBackend();
    PhysicsBackend(const PhysicsBackend&) = delete;
    PhysicsBackend& operator=(const PhysicsBackend&) = delete;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<std::unique_ptr<ColliderBinding>> colliders;  // registration order
    std::vector<std::unique_ptr<BodyBinding>> bodies;
    std::unordered_map<const GameObject*, Rigidbody*> bodyOn;  // enabled bodies by object
    std::vector<TriggerContact> contacts;                      // sorted by key
    std::uint32_t nextSerial = 1;
    std::uint64_t bodyChanges = 0;  // bodies added or removed
    bool anyPending = false;
    // While a pair's calls go out, exits caused by them wait until both sides have had theirs.
    std::uint64_t dispatching = 0;
    std::vector<TriggerContact> heldExits;
    // Working lists of the trigger dispatch, kept so that a step allocates nothing once warm.
    std::vector<std::pair<Collider*, Collider*>> touchScratch;
    std::vector<TriggerContact> foundScratch, endedScratch, heldScratch;
    std::vector<std::uint64_t> touchingScratch;
    std::vector<RayResult> rayScratch;  // Physics::RaycastAll's, for the same reason

    void Add(Collider& collider);
    // Exits go out at once unless the collider is being torn down without its hooks.
    void Remove(Collider& collider, bool sendExits);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);

    // Builds colliders enabled since the last call.
    void Flush() {
        if (anyPending) BuildPending();
    }
    // Settings, shapes and poses from the components and their Transforms.
    void Sync();
    void Step(btScalar dt);
    // Rebuilds one collider's shape if its dimensions or scale changed.
    void RefreshShape(ColliderBinding& c);
    void Place(ColliderBinding& c, const glm::vec3& position, const glm::quat& rotation);

    static Collider* ColliderAt(const btCollisionObject* o, int child);
    static std::uint32_t SerialOf(const Collider& c) { return c.binding_ ? c.binding_->serial : 0; }
    static GameObject& OwnerOf(const btCollisionObject* o);
    static bool SameOwner(const btCollisionObject* a, const btCollisionObject* b);
    static bool Accepts(const btCollisionObject* o, const QueryFilter& f);

    // Queries (Physics.cpp).
    bool RayClosest(const btVector3& from, const btVector3& to, const QueryFilter& f, RayResult& out);
    bool RayClosestTaken(const btVector3& from, const btVector3& to, const QueryFilter& f,
                         const std::function<bool(const Collider&)>& takes, RayResult& out);
    void RayAll(const btVector3& from, const btVector3& to, const QueryFilter& f, std::vector<RayResult>& out);

private:
    void BuildPending();
    void Attach(ColliderBinding& c);
    void Detach(ColliderBinding& c);
    void BuildShape(ColliderBinding& c, const ColliderShape& shape, const glm::vec3& scale);
    void MakeObject(ColliderBinding& c);
    BodyBinding* BodyToJoin(const ColliderBinding& c, const ColliderShape& shape, bool trigger) const;
    int GroupOf(const ColliderBinding& c) const;
    Rigidbody* AttachedBody(ColliderBinding& c) const;
    const ColliderPose& PoseOf(ColliderBinding& c, const ColliderShape& shape) const;
    void SyncPose(ColliderBinding& c);
    void SyncSettings(BodyBinding& b);
    void SyncPose(BodyBinding& b);
    void RebuildBody(BodyBinding& b);
    void ApplyMassAndMode(BodyBinding& b);
    void AddToWorld(BodyBinding& b);
    void WriteBack();
    void FindTriggerContacts(std::vector<TriggerContact>& out);
    void DispatchTriggers();
    void SendExit(const TriggerContact& t);
};

}  // namespace hf
