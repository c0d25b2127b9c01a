/*
 * Composes world position, rotation and scale from local values up the parent chain, caching the
 * results. Refresh walks to the root and gives a transform a new stamp when its local values, its
 * parent or its parent's stamp differ from those last seen, which also drops its cached values.
 * WorldMatrix, WorldRotation and WorldScale then rebuild only what is asked for. Setters work the
 * other way, turning a world value into a local one through the parent's inverse, and needn't
 * touch the cache because the next Refresh notices the new local values.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hf {
namespace {
// Shared by all transforms and incremented before use, so the first stamp is 1 and 0 can mean "not
// made yet".
std::uint64_t g_lastStamp = 0;

constexpr std::uint8_t kMatrix = 1, kRotation = 2, kScale = 4;

template <typename T>
bool SameBits(const T& a, const T& b) {
    // Bitwise, so a NaN matches itself and doesn't force a rebuild on each read; 0 and -0 differ,
    // which only costs one extra rebuild.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input: 725 gives 5, while -30 stays -30 and becomes 330 below.
    float d = std::fmod(degrees, 360.f);
    if (d < 0.f) d += 360.f;
    // Rounding can land exactly on 360 for tiny negative inputs.
    if (d >= 360.f) d -= 360.f;
    return d;
}
}  // namespace

glm::quat Transform::FromEuler(const glm::vec3& deg) {
    const glm::vec3 r = glm::radians(deg);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The product applies its rightmost factor first. ToEuler takes apart this same order, so the
    // two must change together.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::ToEuler(const glm::quat& qIn) {
    const glm::quat q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);
    // m = Ry * Rx * Rz; m[col][row] in glm.
    const float sx = std::clamp(-m[2][1], -1.f, 1.f);
    // asin gives -90 to 90 degrees, so a pitch of 120 reads back as 60 with the other two angles
    // turned by 180: the same rotation in other numbers.
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Within about 0.8 degrees of straight up or down, Y and Z turn about nearly the same axis
        // and can't be told apart, so Z is set to 0 and Y takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

bool Transform::IsPartOf(const Transform& root) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &root) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // The world pose is read before relinking, because these getters go through parent_.
    const glm::vec3 pos = position();
    const glm::quat rot = rotation();
    const glm::vec3 scale = lossyScale();
    if (parent_) parent_->DetachChild(this);
    parent_ = parent;
    ++hierarchyChanges_;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        SetPosition(pos);
        SetRotation(rot);
        // Scale is divided per axis: a world scale of 2 under a parent scale of 4 gives a local
        // 0.5. The floor of 1e-6 keeps a zero parent scale from dividing by zero.
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.f);
        localScale = scale / glm::max(ps, glm::vec3(1e-6f));
    }
}

void Transform::DetachChild(Transform* child) { std::erase(children_, child); }

void Transform::Refresh() const {
    std::uint64_t parentStamp = 0;
    if (parent_) {
        // The parent goes first, so a change anywhere above arrives here as a new parent stamp. As
        // stamps are unique, a new parent at a freed one's address is also noticed.
        parent_->Refresh();
        parentStamp = parent_->stamp_;
    }
    if (stamp_ != 0 && seenParent_ == parent_ && seenParentStamp_ == parentStamp && SameBits(seenPosition_, localPosition) &&
        SameBits(seenRotation_, localRotation) && SameBits(seenScale_, localScale))
        return;
    seenPosition_ = localPosition;
    seenRotation_ = localRotation;
    seenScale_ = localScale;
    seenParent_ = parent_;
    seenParentStamp_ = parentStamp;
    stamp_ = ++g_lastStamp;
    kept_ = 0;
}

// The three below expect Refresh to have run on this transform.
const glm::mat4& Transform::WorldMatrix() const {
    if (kept_ & kMatrix) return worldMatrix_;
    // Scale applies first, then rotation, then translation.
    const glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition) * glm::mat4_cast(localRotation) *
                            glm::scale(glm::mat4(1.f), localScale);
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    kept_ |= kMatrix;
    return worldMatrix_;
}

const glm::quat& Transform::WorldRotation() const {
    if (kept_ & kRotation) return worldRotation_;
    worldRotation_ = parent_ ? parent_->WorldRotation() * localRotation : localRotation;
    kept_ |= kRotation;
    return worldRotation_;
}

const glm::vec3& Transform::WorldScale() const {
    if (kept_ & kScale) return worldScale_;
    worldScale_ = parent_ ? parent_->WorldScale() * localScale : localScale;
    kept_ |= kScale;
    return worldScale_;
}

void Transform::SetAsLastSibling() {
    if (!parent_ || parent_->children_.back() == this) return;
    // parent_ stays set and the parent link doesn't change, so neither hierarchyChanges_ nor the
    // stamp needs to move.
    parent_->DetachChild(this);
    parent_->children_.push_back(this);
}

glm::mat4 Transform::LocalToWorld() const {
    Refresh();
    return WorldMatrix();
}

glm::vec3 Transform::position() const {
    if (!parent_) return localPosition;
    // Only the parent needs refreshing, as the local position is read directly. With an unrotated
    // parent at x = 10 and scale 2, a local x of 1 gives 12.
    parent_->Refresh();
    return glm::vec3(parent_->WorldMatrix() * glm::vec4(localPosition, 1.f));
}

void Transform::SetPosition(const glm::vec3& world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    parent_->Refresh();
    localPosition = glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(world, 1.f));
}

glm::quat Transform::rotation() const {
    if (!parent_) return localRotation;
    parent_->Refresh();
    return parent_->WorldRotation() * localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    if (!parent_) {
        localRotation = glm::normalize(world);
        return;
    }
    parent_->Refresh();
    localRotation = glm::normalize(glm::inverse(parent_->WorldRotation()) * world);
}

glm::vec3 Transform::lossyScale() const {
    if (!parent_) return localScale;
    parent_->Refresh();
    return parent_->WorldScale() * localScale;
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = FromEuler(degrees); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.f));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // Too short to give a direction, so the current rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    // quatLookAt looks down -Z; our forward is +Z.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

}  // namespace hf
