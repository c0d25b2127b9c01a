#pragma once
// Position, rotation and scale relative to a parent. World values are composed on demand and
// kept until the local values of this transform or one above it change (the fields are public,
// so a read compares them with the ones the kept values were made from).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace hf {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    // Keeps the world pose when `keepWorld`, as reparenting a picked-up item must.
    void SetParent(Transform* parent, bool keepWorld = true);
    // Last among its parent's children, so it is drawn above its siblings.
    void SetAsLastSibling();
    // True for `root` itself and everything below it: "does this collider belong to that object".
    bool IsPartOf(const Transform& root) const;
    // Counts the changes of parent of any transform: what was found by walking up stays valid
    // while this count stays the same.
    static std::uint64_t HierarchyChanges() { return hierarchyChanges_; }

    glm::vec3 localPosition{0.f};
    glm::quat localRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale{1.f};

    glm::mat4 LocalToWorld() const;
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;
    // Changes whenever the world pose or scale may have changed: equal stamps, equal world values.
    std::uint64_t worldStamp() const {
        Refresh();
        return stamp_;
    }

    // Euler angles in degrees, applied Z, then X, then Y; each read back in [0, 360).
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const;  // +Z
    glm::vec3 right() const;    // +X
    glm::vec3 up() const;       // +Y
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0.f, 1.f, 0.f});
    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& q);

private:
    friend class GameObject;
    friend class Scene;
    void DetachChild(Transform* child);
    // Drops the kept world values if anything they were made from has changed, here or above.
    void Refresh() const;
    const glm::mat4& WorldMatrix() const;
    const glm::quat& WorldRotation() const;
    const glm::vec3& WorldScale() const;
    static inline std::uint64_t hierarchyChanges_ = 0;
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // What the kept values were made from, compared bit for bit.
    mutable glm::vec3 seenPosition_{0.f};
    mutable glm::quat seenRotation_{1.f, 0.f, 0.f, 0.f};
    mutable glm::vec3 seenScale_{1.f};
    mutable const Transform* seenParent_ = nullptr;
    mutable std::uint64_t seenParentStamp_ = 0;
    mutable std::uint64_t stamp_ = 0;  // 0 until first made; unique across transforms
    mutable std::uint8_t kept_ = 0;    // which of the values below are made
    mutable glm::mat4 worldMatrix_{1.f};
    mutable glm::quat worldRotation_{1.f, 0.f, 0.f, 0.f};
    mutable glm::vec3 worldScale_{1.f};
};

}  // namespace hf
