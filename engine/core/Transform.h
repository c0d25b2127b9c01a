#pragma once
// Position, rotation and scale relative to a parent. World values are composed on demand, which
// is cheap for the shallow hierarchies the game builds.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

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

    glm::vec3 localPosition{0.f};
    glm::quat localRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale{1.f};

    glm::mat4 LocalToWorld() const;
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;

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
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace hf
