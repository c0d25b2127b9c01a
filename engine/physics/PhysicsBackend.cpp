/*
 * Mirrors the engine's Collider and Rigidbody components in a Bullet world, steps that world and
 * turns overlaps into trigger messages. Adding a collider only queues it; BuildPending later makes
 * its shape and either joins it to the compound of a body on the same GameObject or gives it a
 * collision object of its own. Step runs in a fixed order: Sync pushes component changes into
 * Bullet, the simulation advances, WriteBack copies dynamic poses to the Transforms, and
 * DispatchTriggers compares the touching pairs with the previous list. User pointers lead from
 * Bullet objects back to bindings, so a binding has to outlive its object's stay in the world.
 */
#include "engine/physics/PhysicsBackend.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/DeepOverlap.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hf {
namespace {

// What a Bullet object's user pointer points at.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

// Bullet misbehaves on degenerate shapes; a collider scaled to nothing stays this big (m).
constexpr float kMinExtent = 1e-4f;

// Box corners are rounded by the margin; small boxes take a smaller one.
constexpr btScalar kBoxMargin = btScalar(0.04);

// Bullet's default filter wants both sides to accept each other, so the table is kept symmetric: a
// group added to one mask must be added to its partner's too. Static and kinematic objects make no
// pairs among themselves, and a static trigger makes none with static colliders, which saves
// broadphase work but means a collider that starts to move must change group to be noticed by
// static triggers.
int MaskOf(int group) {
    using namespace filter;
    switch (group) {
        case kDynamic:
        case kMovingTrigger:
            return kDynamic | kKinematic | kStatic | kStaticTrigger | kMovingTrigger | kQuery;
        case kKinematic:
            return kDynamic | kStaticTrigger | kMovingTrigger | kQuery;
        case kStatic:
            return kDynamic | kMovingTrigger | kQuery;
        case kStaticTrigger:
            return kDynamic | kKinematic | kMovingTrigger | kQuery;
        default:
            return kQuery;
    }
}

// A body object answers with its own Rigidbody; a standalone collider answers with the body cached
// in its binding, which is null when no ancestor carries one.
Rigidbody* AttachedOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject) return static_cast<const BodyBinding*>(o->getUserPointer())->rigidbody;
    return static_cast<const ColliderBinding*>(o->getUserPointer())->attached;
}

// The smaller serial goes into the high half, so the order of the arguments does not matter: 7 and
// 3 both ways give (3 << 32) | 7. Two different serials cannot give 0, which leaves 0 free to mean
// that no pair is being dispatched.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return (std::uint64_t(std::min(a, b)) << 32) | std::max(a, b);
}

// Collects the collider pairs whose shapes touch, into the backend's reused list.
struct TouchCollector final : btCollisionWorld::ContactResultCallback {
    std::vector<std::pair<Collider*, Collider*>>& pairs;
    // The list is shared between tests, so it is emptied here and afterwards holds the touches of
    // a single object pair.
    explicit TouchCollector(std::vector<std::pair<Collider*, Collider*>>& out) : pairs(out) { pairs.clear(); }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // A positive distance is a gap. Bullet also reports points that are merely near, and those
        // beyond the slop do not count as touching.
        if (cp.getDistance() > kTouchSlop) return 0;
        // Compound children arrive with their own wrapper, whose index names the child.
        Collider* a = PhysicsBackend::ColliderAt(w0->getCollisionObject(), w0->m_index);
        Collider* b = PhysicsBackend::ColliderAt(w1->getCollisionObject(), w1->m_index);
        if (!a || !b || a == b) return 0;
        const auto pair = std::make_pair(a, b);
        // One pair of shapes can report several contact points, and a body's compound several
        // colliders, hence the search before adding.
        if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
        return 0;
    }
};

enum class TriggerPhase { Enter, Stay, Exit };

void SendOne(TriggerPhase phase, GameObject& to, Collider& other) {
    switch (phase) {
        case TriggerPhase::Enter:
            to.SendTriggerEnter(other);
            break;
        case TriggerPhase::Stay:
            to.SendTriggerStay(other);
            break;
        case TriggerPhase::Exit:
            to.SendTriggerExit(other);
            break;
    }
}

// To the collider's object, and to its body's object when that is another one.
void Deliver(TriggerPhase phase, Collider& self, Collider& other) {
    SendOne(phase, self.gameObject(), other);
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
        SendOne(phase, rb->gameObject(), other);
}

// The simulation's narrow phase skips trigger pairs (they are confirmed shape against shape after
// the step) and colliders of one hierarchy, which never collide.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Returning early only leaves out contact generation. The pair stays in the broadphase cache,
    // where FindTriggerContacts reads it after the step.
    if (!a->hasContactResponse() || !b->hasContactResponse() || PhysicsBackend::SameOwner(a, b)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

PhysicsBackend::PhysicsBackend() {
    world.setGravity(btVector3(0, btScalar(-9.81), 0));
    // With this off Bullet refreshes the boxes of active objects only. Standalone collider objects
    // are put to sleep in MakeObject, so their boxes depend on the updateSingleAabb call in Place.
    world.setForceUpdateAllAabbs(false);
    dispatcher.setNearCallback(NearCallback);
}

PhysicsBackend::~PhysicsBackend() {
    // Components may outlive the world; they find no binding and leave it alone.
    for (auto& b : bodies) {
        if (b->body->isInWorld()) world.removeRigidBody(b->body.get());
        b->rigidbody->binding_ = nullptr;
    }
    for (auto& c : colliders) {
        if (c->object) world.removeCollisionObject(c->object.get());
        c->collider->binding_ = nullptr;
    }
}

// The child index is an index into the body's members, which holds because RebuildBody adds the
// child shapes in that order. An index out of range, such as -1 for the object as a whole, falls
// back to the first member, and a body without members gives null. Standalone objects ignore the
// index.
Collider* PhysicsBackend::ColliderAt(const btCollisionObject* o, int child) {
    if (o->getUserIndex() == kBodyObject) {
        const auto& members = static_cast<const BodyBinding*>(o->getUserPointer())->members;
        if (child >= 0 && child < int(members.size())) return members[std::size_t(child)]->collider;
        return members.empty() ? nullptr : members.front()->collider;
    }
    return static_cast<const ColliderBinding*>(o->getUserPointer())->collider;
}

GameObject& PhysicsBackend::OwnerOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject)
        return static_cast<const BodyBinding*>(o->getUserPointer())->rigidbody->gameObject();
    return static_cast<const ColliderBinding*>(o->getUserPointer())->collider->gameObject();
}

// Related means sharing an attached body, or one owner lying in the other's hierarchy. Two null
// bodies are not a match, which is why ra is tested first; otherwise all colliders without a body
// would count as one owner.
bool PhysicsBackend::SameOwner(const btCollisionObject* a, const btCollisionObject* b) {
    Rigidbody* ra = AttachedOf(a);
    if (ra && ra == AttachedOf(b)) return true;
    const GameObject& ga = OwnerOf(a);
    const GameObject& gb = OwnerOf(b);
    return gb.transform().IsPartOf(ga.transform()) || ga.transform().IsPartOf(gb.transform());
}

bool PhysicsBackend::Accepts(const btCollisionObject* o, const QueryFilter& f) {
    if (!f.hitTriggers && !o->hasContactResponse()) return false;
    const GameObject& owner = OwnerOf(o);
    // The layer is reduced to 0..31 to keep the shift defined: layer 33 tests bit 1. For a body
    // the layer is that of the Rigidbody's GameObject.
    if (((f.layerMask >> (unsigned(owner.layer) & 31u)) & 1u) == 0) return false;
    if (const ColliderBinding* self = f.ignoreHierarchyOf) {
        if (o == self->object.get()) return false;
        if (owner.transform().IsPartOf(self->collider->transform())) return false;
    }
    return true;
}

// ---- registration -------------------------------------------------------------------------

void PhysicsBackend::Add(Collider& collider) {
    auto owned = std::make_unique<ColliderBinding>();
    ColliderBinding& c = *owned;
    c.backend = this;
    c.collider = &collider;
    // Serials rise in the order of adding, and the list is only appended to or erased from, so it
    // stays sorted by serial. Contact keys are made from these numbers.
    c.serial = nextSerial++;
    c.controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    collider.binding_ = &c;
    colliders.push_back(std::move(owned));
    anyPending = true;
}

void PhysicsBackend::BuildPending() {
    anyPending = false;
    for (auto& owned : colliders) {
        ColliderBinding& c = *owned;
        if (!c.pending) continue;
        c.pending = false;
        // The attached body and the trigger flag must be set before Attach, because BodyToJoin and
        // GroupOf choose the compound, group and flags from them.
        c.attached = AttachedBody(c);
        c.trigger = c.collider->isTrigger;
        BuildShape(c, c.collider->Shape(), c.collider->transform().lossyScale());
        Attach(c);
    }
}

// The collider must be registered, as its binding is used unchecked. All bookkeeping is finished
// before any Exit goes out, since a callback may add or remove colliders itself. With sendExits
// false the contacts are dropped silently.
void PhysicsBackend::Remove(Collider& collider, bool sendExits) {
    ColliderBinding* c = collider.binding_;
    Detach(*c);
    collider.binding_ = nullptr;
    const auto mine = [c](const TriggerContact& t) {
        // The collider may be the lower or the higher serial of a pair, so both halves of the key
        // are compared.
        return std::uint32_t(t.key >> 32) == c->serial || std::uint32_t(t.key) == c->serial;
    };
    std::vector<TriggerContact> ended;
    // A pair that is being dispatched right now counts even with both flags unset:
    // DispatchTriggers holds the new flags in locals until its callbacks return, and fills them
    // into the held exit afterwards.
    for (const TriggerContact& t : contacts)
        if (mine(t) && (t.enteredA || t.enteredB || t.key == dispatching)) ended.push_back(t);
    std::erase_if(contacts, mine);
    std::erase_if(colliders, [c](auto& p) { return p.get() == c; });
    if (!sendExits) return;
    if (dispatching)
        heldExits.insert(heldExits.end(), ended.begin(), ended.end());
    else
        for (const TriggerContact& t : ended) SendExit(t);
}

void PhysicsBackend::Add(Rigidbody& rigidbody) {
    auto owned = std::make_unique<BodyBinding>();
    BodyBinding& b = *owned;
    b.backend = this;
    b.rigidbody = &rigidbody;
    b.kinematic = rigidbody.isKinematic;
    b.mass = rigidbody.mass;
    b.useGravity = rigidbody.useGravity;
    b.freezeRotation = rigidbody.freezeRotation;
    const Transform& t = rigidbody.transform();
    b.position = t.position();
    b.rotation = t.rotation();
    b.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(b.mass, nullptr, b.compound.get());
    info.m_startWorldTransform = ToBt(b.position, b.rotation);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyObject);
    rigidbody.binding_ = &b;
    // emplace keeps an existing entry, so the first body registered on a GameObject stays the one
    // that AttachedBody finds. Remove therefore checks that the entry is its own before erasing
    // it.
    bodyOn.emplace(&rigidbody.gameObject(), &rigidbody);
    ++bodyChanges;
    // Has to happen before the loop below, as does setting binding_: BodyToJoin returns null while
    // the list is empty and otherwise returns the component's binding. Colliders still pending are
    // skipped there and join when BuildPending reaches them.
    bodies.push_back(std::move(owned));
    for (auto& c : colliders) {
        if (c->pending || &c->collider->gameObject() != &rigidbody.gameObject()) continue;
        if (BodyToJoin(*c, c->built, c->trigger) != &b) continue;
        Detach(*c);
        c->body = &b;
        b.members.push_back(c.get());
    }
    RebuildBody(b);
}

void PhysicsBackend::Remove(Rigidbody& rigidbody) {
    BodyBinding* b = rigidbody.binding_;
    if (b->body->isInWorld()) world.removeRigidBody(b->body.get());
    rigidbody.binding_ = nullptr;
    if (auto it = bodyOn.find(&rigidbody.gameObject()); it != bodyOn.end() && it->second == &rigidbody)
        bodyOn.erase(it);
    // Makes the cached result in each AttachedBody lookup stale, so the next one searches again
    // and may find a body further up the hierarchy.
    ++bodyChanges;
    for (auto& c : colliders)
        if (c->attached == &rigidbody) c->attached = nullptr;
    // Former members keep their shapes and get objects of their own again. The attached pointers
    // were cleared just before because MakeObject picks the group from them; a member left with
    // the stale pointer would be filed as kinematic.
    for (ColliderBinding* m : b->members) {
        m->body = nullptr;
        MakeObject(*m);
    }
    std::erase_if(bodies, [b](auto& p) { return p.get() == b; });
}

// Null means the collider needs its own object. Triggers do, because Bullet's no-response flag
// covers a whole object and not one child, and so do controllers and triangle meshes. Only the
// collider's own GameObject is searched: a collider on a child of a body stays separate and
// follows as a kinematic object.
BodyBinding* PhysicsBackend::BodyToJoin(const ColliderBinding& c, const ColliderShape& shape, bool trigger) const {
    // Sync asks for every collider at every step; most scenes have no body to look for.
    if (bodies.empty() || trigger || c.controller || shape.kind == ColliderShape::Kind::Mesh) return nullptr;
    auto* rb = c.collider->gameObject().GetComponent<Rigidbody>();
    return rb ? rb->binding_ : nullptr;
}

void PhysicsBackend::Attach(ColliderBinding& c) {
    if (BodyBinding* b = BodyToJoin(c, c.built, c.trigger)) {
        c.body = b;
        b->members.push_back(&c);
        RebuildBody(*b);
    } else {
        MakeObject(c);
    }
}

// Works for both forms and leaves neither the world nor a compound pointing at the collider's
// shape, so it must run before the shape is replaced or the binding is freed. Erasing a member
// shifts those behind it, and the rebuild brings the child indices back in line.
void PhysicsBackend::Detach(ColliderBinding& c) {
    if (BodyBinding* b = c.body) {
        c.body = nullptr;
        std::erase(b->members, &c);
        RebuildBody(*b);
    }
    if (c.object) {
        world.removeCollisionObject(c.object.get());
        c.object.reset();
    }
}

// ---- shapes and objects -------------------------------------------------------------------

void PhysicsBackend::BuildShape(ColliderBinding& c, const ColliderShape& s, const glm::vec3& scale) {
    // Remembering the inputs lets Sync and RefreshShape skip the rebuild while neither the
    // description nor the scale has changed.
    c.built = s;
    c.builtScale = scale;
    c.meshArray.reset();
    const glm::vec3 a = glm::abs(scale);
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // Signs are dropped and thin sides raised to the minimum: size (2, 1, 1) under scale
            // (1, -2, 0) gives half extents (1, 1, 0.0001). The margin then becomes 0.0001 as
            // well, since one larger than a half extent would leave Bullet a negative inner box.
            const glm::vec3 half = glm::max(glm::abs(s.size) * a * 0.5f, glm::vec3(kMinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            box->setMargin(std::min(kBoxMargin, btScalar(std::min({half.x, half.y, half.z}))));
            c.shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere:
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under scale
            // (1, 3, 2) becomes 1.5.
            c.shape =
                std::make_unique<btSphereShape>(std::max(std::abs(s.radius) * std::max({a.x, a.y, a.z}), kMinExtent));
            break;
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(s.direction, 0, 2);
            const float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
            const float r = std::max(std::abs(s.radius) * across, kMinExtent);
            // The height includes both caps, while Bullet wants the length between the cap
            // centres. Radius 0.5 and height 2 along y under scale (1, 2, 1) give r = 0.5 and 4 -
            // 1 = 3. A height below the diameter gives 0, which is a sphere.
            const float cylinder = std::max(std::abs(s.height) * a[axis] - 2.f * r, 0.f);
            if (axis == 0)
                c.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 1)
                c.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            else
                c.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            // Without vertices or a full triangle the shape stays null, and MakeObject then puts
            // nothing into the world.
            c.shape.reset();
            if (!s.vertices || !s.indices || s.indices->size() < 3) break;
            c.meshVertices.clear();
            for (const glm::vec3& v : *s.vertices) c.meshVertices.insert(c.meshVertices.end(), {v.x, v.y, v.z});
            // Drops an incomplete last triangle: 8 indices become 8 / 3 * 3 = 6. Bullet's vertex
            // array stores pointers into these two vectors instead of copying, so they must not be
            // resized while the shape is in use.
            c.meshIndices.assign(s.indices->begin(), s.indices->begin() + std::ptrdiff_t(s.indices->size() / 3 * 3));
            c.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                int(c.meshIndices.size() / 3), c.meshIndices.data(), int(3 * sizeof(int)), int(s.vertices->size()),
                c.meshVertices.data(), int(3 * sizeof(btScalar)));
            auto mesh = std::make_unique<btBvhTriangleMeshShape>(c.meshArray.get(), true, false);
            if (a == glm::vec3(1.f))
                mesh->buildOptimizedBvh();
            else
                mesh->setLocalScaling(ToBt(glm::max(a, glm::vec3(kMinExtent))));  // builds the tree
            c.shape = std::move(mesh);
            break;
        }
    }
}

// A collider counts as moving when it is a controller, rides on a body or has been seen to move
// after its first step. Sync compares the result with the stored group and remakes the object when
// they differ.
int PhysicsBackend::GroupOf(const ColliderBinding& c) const {
    const bool moving = c.controller || c.attached || c.moved;
    if (c.trigger) return moving ? filter::kMovingTrigger : filter::kStaticTrigger;
    return moving ? filter::kKinematic : filter::kStatic;
}

// Finds the nearest body from the collider's own object upwards. The result, null included, is
// reused until a body is added or removed or the hierarchy counter changes, so the walk is rare
// although Sync asks at every step.
Rigidbody* PhysicsBackend::AttachedBody(ColliderBinding& c) const {
    const std::uint64_t hierarchy = Transform::HierarchyChanges();
    if (c.attachedBodyChanges == bodyChanges && c.attachedHierarchyChanges == hierarchy) return c.attached;
    c.attachedBodyChanges = bodyChanges;
    c.attachedHierarchyChanges = hierarchy;
    c.attached = nullptr;
    if (bodyOn.empty()) return nullptr;
    for (const Transform* t = &c.collider->transform(); t; t = t->parent())
        if (auto it = bodyOn.find(&t->gameObject()); it != bodyOn.end()) return c.attached = it->second;
    return nullptr;
}

const ColliderPose& PhysicsBackend::PoseOf(ColliderBinding& c, const ColliderShape& shape) const {
    const Transform& t = c.collider->transform();
    const std::uint64_t stamp = t.worldStamp();
    // The centre is compared by its bytes; values that are equal but stored differently, such as 0
    // and -0, merely cost a recomputation.
    if (stamp == c.poseStamp && std::memcmp(&shape.center, &c.poseCenter, sizeof(glm::vec3)) == 0 &&
        shape.upright == c.poseUpright)
        return c.pose;
    c.poseStamp = stamp;
    c.poseCenter = shape.center;
    c.poseUpright = shape.upright;
    // Composed from the parts rather than through the full matrix: cheaper, and a collider
    // cannot follow a parent's shear anyway.
    ColliderPose& pose = c.pose;
    pose = {t.position(), t.rotation(), t.lossyScale()};
    // The offset is scaled and then rotated: centre (0, 1, 0) under scale (1, 2, 1) without
    // rotation moves the pose up by 2. It needs the real rotation, so an upright shape has its
    // rotation cleared only afterwards.
    if (shape.center != glm::vec3(0.f)) pose.position += pose.rotation * (shape.center * pose.scale);
    if (shape.upright) pose.rotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    return pose;
}

void PhysicsBackend::MakeObject(ColliderBinding& c) {
    if (!c.shape) return;
    c.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object;
    o.setCollisionShape(c.shape.get());
    o.setUserPointer(&c);
    o.setUserIndex(kColliderObject);
    c.group = GroupOf(c);
    const bool fixed = c.group == filter::kStatic || c.group == filter::kStaticTrigger;
    int flags = fixed ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    const ColliderPose& pose = PoseOf(c, c.built);
    c.position = pose.position;
    c.rotation = pose.rotation;
    // Set before the object is added, because Bullet computes its first box from the transform at
    // that moment.
    o.setWorldTransform(ToBt(c.position, c.rotation));
    // Their boxes are refreshed here whenever they move, so Bullet need not redo them every step.
    o.forceActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(&o, c.group, MaskOf(c.group));
}

void PhysicsBackend::RefreshShape(ColliderBinding& c) {
    Flush();
    const ColliderShape s = c.collider->Shape();
    const glm::vec3 scale = c.collider->transform().lossyScale();
    if (s == c.built && scale == c.builtScale) return;
    // Detach comes first because BuildShape frees the shape that the old object or compound still
    // points at.
    Detach(c);
    BuildShape(c, s, scale);
    Attach(c);
}

void PhysicsBackend::Place(ColliderBinding& c, const glm::vec3& position, const glm::quat& rotation) {
    c.position = position;
    c.rotation = rotation;
    // A member of a compound has no object; its pose is merely recorded, and the body carries the
    // shape.
    if (!c.object) return;
    c.object->setWorldTransform(ToBt(position, rotation));
    world.updateSingleAabb(c.object.get());
}

// ---- bodies -------------------------------------------------------------------------------

void PhysicsBackend::RebuildBody(BodyBinding& b) {
    // The body leaves the world while its shape is swapped, so Bullet drops the pairs and contacts
    // worked out for the old one. AddToWorld puts it back at the end, even with an empty compound.
    if (b.body->isInWorld()) world.removeRigidBody(b.body.get());
    auto compound = std::make_unique<btCompoundShape>(true, int(b.members.size()));
    const glm::vec3 scale = b.rigidbody->transform().lossyScale();
    // Children need just an offset, scaled by the body's transform, because members sit on the
    // same GameObject as the body and share its rotation.
    for (ColliderBinding* m : b.members)
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(m->built.center * scale)),
                                m->shape.get());
    // The body is switched to the new compound before the assignment below frees the old one.
    b.body->setCollisionShape(compound.get());
    b.compound = std::move(compound);
    ApplyMassAndMode(b);
    AddToWorld(b);
}

// Runs before AddToWorld, since Bullet files a body by its flags when it is added. Within it the
// mass comes before gravity, because setGravity turns the acceleration into a force using the mass
// already set.
void PhysicsBackend::ApplyMassAndMode(BodyBinding& b) {
    btRigidBody& body = *b.body;
    if (b.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        btVector3 inertia(0, 0, 0);
        // Bullet treats mass 0 as immovable, so a dynamic body gets at least a tiny one. With no
        // child shapes the inertia stays zero, which Bullet takes as a body that cannot be turned.
        const btScalar mass = std::max(b.mass, 1e-4f);
        if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    body.updateInertiaTensor();
    // Sleeping bodies would miss kinematic colliders that move into them.
    body.forceActivationState(DISABLE_DEACTIVATION);
    // A zero factor stops further torque from acting, but spin the body already has would go on,
    // so that is cleared as well.
    body.setAngularFactor(b.freezeRotation ? 0 : 1);
    if (b.freezeRotation) body.setAngularVelocity(btVector3(0, 0, 0));
    if (b.useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(world.getGravity());
    } else {
        // Without this flag, adding the body to the world would hand it the world's gravity again.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsBackend::AddToWorld(BodyBinding& b) {
    const int group = b.kinematic ? filter::kKinematic : filter::kDynamic;
    world.addRigidBody(b.body.get(), group, MaskOf(group));
}

void PhysicsBackend::SyncSettings(BodyBinding& b) {
    const Rigidbody& rb = *b.rigidbody;
    if (rb.isKinematic == b.kinematic && rb.mass == b.mass && rb.useGravity == b.useGravity &&
        rb.freezeRotation == b.freezeRotation)
        return;
    b.kinematic = rb.isKinematic;
    b.mass = rb.mass;
    b.useGravity = rb.useGravity;
    b.freezeRotation = rb.freezeRotation;
    // Bullet sorts bodies into its lists when they are added, so a change of mode re-adds.
    world.removeRigidBody(b.body.get());
    ApplyMassAndMode(b);
    AddToWorld(b);
}

void PhysicsBackend::SyncPose(BodyBinding& b) {
    const Transform& t = b.rigidbody->transform();
    const glm::vec3 p = t.position();
    const glm::quat q = t.rotation();
    // WriteBack stores the pose it wrote, so a difference here means that something other than the
    // simulation moved the Transform.
    if (p == b.position && q == b.rotation) return;
    b.position = p;
    b.rotation = q;
    b.body->setWorldTransform(ToBt(p, q));
    // A kinematic body keeps its last pose as the start of this step's motion, from which Bullet
    // derives its velocity; a dynamic one moved by hand is teleported.
    if (!b.kinematic) b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    world.updateSingleAabb(b.body.get());
}

// ---- the step -----------------------------------------------------------------------------

void PhysicsBackend::SyncPose(ColliderBinding& c) {
    const ColliderPose& pose = PoseOf(c, c.built);
    if (pose.position != c.position || pose.rotation != c.rotation) Place(c, pose.position, pose.rotation);
}

void PhysicsBackend::Sync() {
    Flush();
    for (auto& b : bodies) SyncSettings(*b);
    for (auto& owned : colliders) {
        ColliderBinding& c = *owned;
        Collider& collider = *c.collider;
        c.attached = AttachedBody(c);
        const ColliderShape s = collider.Shape();
        const ColliderPose pose = PoseOf(c, s);
        const bool moved = pose.position != c.position || pose.rotation != c.rotation;
        // Movement before the first step is mere placement and leaves the collider static. Once
        // settled, a wall that slides sets moved, GroupOf then answers kinematic instead of
        // static, and the regroup test below remakes its object in the new group.
        if (c.object && c.settled && moved) c.moved = true;
        const bool reshape = !(s == c.built) || pose.scale != c.builtScale;
        const bool trigger = collider.isTrigger;
        const bool regroup = c.object && GroupOf(c) != c.group;
        if (reshape || regroup || trigger != c.trigger || BodyToJoin(c, s, trigger) != c.body) {
            // The old attachment is undone before the trigger flag and shape change; Attach then
            // decides afresh between compound and own object. A plain move skips all this and only
            // updates the pose.
            Detach(c);
            c.trigger = trigger;
            if (reshape) BuildShape(c, s, pose.scale);
            Attach(c);
        } else if (c.object && moved) {
            Place(c, pose.position, pose.rotation);
        }
    }
    for (auto& b : bodies) SyncPose(*b);
}

void PhysicsBackend::Step(btScalar dt) {
    Sync();
    // Set after Sync, so the poses just taken over are the starting point against which later
    // movement is judged.
    for (auto& c : colliders) c->settled = true;
    // Zero substeps makes Bullet advance once by exactly dt instead of dividing the time into its
    // own fixed ticks.
    world.stepSimulation(dt, 0);
    WriteBack();
    DispatchTriggers();
}

void PhysicsBackend::WriteBack() {
    bool any = false;
    for (auto& b : bodies) {
        if (b->kinematic) continue;
        const btTransform& w = b->body->getWorldTransform();
        Transform& t = b->rigidbody->transform();
        t.SetPosition(ToGlm(w.getOrigin()));
        t.SetRotation(ToGlm(w.getRotation()));
        // Read back from the Transform and not taken from w: the setter may round, and SyncPose
        // compares exactly, so a tiny difference would look like a move by hand.
        b->position = t.position();
        b->rotation = t.rotation();
        world.updateSingleAabb(b->body.get());
        any = true;
    }
    if (!any) return;
    // Colliders riding on dynamic bodies follow them now rather than a step late, and the pairs
    // are brought up to date, so triggers see where everything ended up.
    for (auto& c : colliders)
        if (c->object && c->attached && c->attached->binding_ && !c->attached->binding_->kinematic) SyncPose(*c);
    world.computeOverlappingPairs();
}

// ---- triggers -----------------------------------------------------------------------------

void PhysicsBackend::FindTriggerContacts(std::vector<TriggerContact>& out) {
    // Broadphase pairs are fattened boxes, and stale ones linger: each is confirmed shape against shape.
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        // Pairs in which both sides respond belong to the simulation; at least one trigger is
        // needed here.
        if (a->hasContactResponse() && b->hasContactResponse()) continue;
        if (SameOwner(a, b)) continue;
        TouchCollector touch(touchScratch);
        // Deep in each other they touch whatever the depth, which is all Bullet's test would add.
        if (DeeplyOverlapping(*a, *b))
            touch.pairs.emplace_back(ColliderAt(a, -1), ColliderAt(b, -1));
        else
            world.contactPairTest(a, b, touch);
        for (auto [x, y] : touch.pairs) {
            // The lower serial becomes a, matching the key. Since this order is the same at each
            // step, the entered flags carried over by key stay with the right collider.
            if (x->binding_->serial > y->binding_->serial) std::swap(x, y);
            TriggerContact& t = out.emplace_back();
            t.key = PairKey(x->binding_->serial, y->binding_->serial);
            t.a = x;
            t.b = y;
        }
    }
    // Sorting by key serves the merge and the binary search in DispatchTriggers, and puts repeats
    // of a pair side by side for unique to remove.
    std::sort(out.begin(), out.end(), [](const auto& l, const auto& r) { return l.key < r.key; });
    out.erase(std::unique(out.begin(), out.end(), [](const auto& l, const auto& r) { return l.key == r.key; }),
              out.end());
}

void PhysicsBackend::DispatchTriggers() {
    // Room for a contact per collider, made when colliders come: a horde closing in on the player
    // then fills lists that are already there instead of growing them step after step.
    if (foundScratch.capacity() < colliders.size()) {
        const std::size_t room = colliders.size();
        for (auto* list : {&contacts, &foundScratch, &endedScratch, &heldExits, &heldScratch}) list->reserve(room);
        touchingScratch.reserve(room);
        touchScratch.reserve(room);
    }
    std::vector<TriggerContact>& next = foundScratch;
    std::vector<std::uint64_t>& touching = touchingScratch;
    std::vector<TriggerContact>& ended = endedScratch;
    next.clear();
    touching.clear();
    ended.clear();
    FindTriggerContacts(next);
    std::size_t i = 0;
    for (TriggerContact& n : next) {
        // Merges two sorted lists. With old keys 3, 5, 9 and new keys 5, 7: 3 has ended, 5 carries
        // its flags over, 7 starts with none, and 9 is picked up as ended by the loop after this
        // one.
        for (; i < contacts.size() && contacts[i].key < n.key; ++i) ended.push_back(std::move(contacts[i]));
        if (i < contacts.size() && contacts[i].key == n.key) {
            n.enteredA = contacts[i].enteredA;
            n.enteredB = contacts[i].enteredB;
            ++i;
        }
        touching.push_back(n.key);
    }
    for (; i < contacts.size(); ++i) ended.push_back(std::move(contacts[i]));
    // The old list becomes next step's scratch, keeping its room.
    contacts.swap(next);
    next.clear();

    // The binary search stays valid during callbacks because Remove erases without reordering. A
    // null result means the pair is gone.
    auto find = [this](std::uint64_t key) -> TriggerContact* {
        auto it = std::lower_bound(contacts.begin(), contacts.end(), key,
                                   [](const TriggerContact& t, std::uint64_t k) { return t.key < k; });
        return it != contacts.end() && it->key == key ? &*it : nullptr;
    };
    std::size_t e = 0;
    for (std::uint64_t key : touching) {
        // Exits are sent in key order among the other messages. In the example above that is Exit
        // for 3, Stay for 5, Enter for 7 and finally Exit for 9.
        for (; e < ended.size() && ended[e].key < key; ++e) SendExit(ended[e]);
        // An earlier callback may have disabled, deactivated or destroyed one of the two.
        const TriggerContact* t = find(key);
        if (!t) continue;
        // Copied out because a callback can erase entries from contacts, which would leave t
        // pointing at another pair or past the end.
        const Handle<Collider> a = t->a, b = t->b;
        bool enteredA = t->enteredA, enteredB = t->enteredB;
        // While this is set, Remove stores exits in heldExits instead of sending them, so no Exit
        // can overtake the Enter of the pair in progress.
        dispatching = key;
        if (a && b) {
            Deliver(enteredA ? TriggerPhase::Stay : TriggerPhase::Enter, *a, *b);
            enteredA = true;
        }
        // Tested again, since the first delivery may have destroyed either collider. Each side has
        // its own flag, so a side that was not told Enter will not be told Exit.
        if (a && b) {
            Deliver(enteredB ? TriggerPhase::Stay : TriggerPhase::Enter, *b, *a);
            enteredB = true;
        }
        dispatching = 0;
        // Looked up afresh because the callbacks may have moved or removed the entry.
        if (TriggerContact* still = find(key)) {
            still->enteredA = enteredA;
            still->enteredB = enteredB;
        }
        if (heldExits.empty()) continue;
        std::vector<TriggerContact>& held = heldScratch;
        held.swap(heldExits);
        for (TriggerContact& h : held) {
            // Remove copied this pair's flags before the deliveries above were recorded. Replacing
            // them gives an Exit to exactly the sides that have received Enter, including one from
            // a moment ago.
            if (h.key == key) {
                h.enteredA = enteredA;
                h.enteredB = enteredB;
            }
            SendExit(h);
        }
        held.clear();
    }
    for (; e < ended.size(); ++e) SendExit(ended[e]);
    ended.clear();
}

void PhysicsBackend::SendExit(const TriggerContact& t) {
    // The handles are checked for each side separately, because the first Exit may destroy one of
    // the colliders.
    if (t.enteredA && t.a && t.b) Deliver(TriggerPhase::Exit, *t.a, *t.b);
    if (t.enteredB && t.a && t.b) Deliver(TriggerPhase::Exit, *t.b, *t.a);
}

}  // namespace hf
