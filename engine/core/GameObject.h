/*
 * Ties a transform, an activation state and owned components into one scene object, and finds
 * components by type on it, below it or above it. The lookups go through As for the type test and
 * pass over components already marked destroyed, which can still sit in the list. Activity matters
 * only to the searches through children, and a component's own enabled flag to none of them.
 */
#pragma once
// A named object in a scene: a transform, a tag and a layer, and its components.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace hf {

class Scene;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    const std::string& TraceName() const { return name; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    // The object owns the component; the returned pointer only borrows it. In a live scene that is
    // not constructing, an active object runs the wake hooks before this returns, so values set
    // through the pointer come too late for Awake. Pass what Awake needs as constructor arguments.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    // The earliest attached match wins when several components fit.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    // Depth first: this object, then each child's whole subtree before the next child.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (activeInHierarchy_ || includeInactive)
            if (auto* t = GetComponent<T>()) return t;
        for (auto* child : transform_.children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Appends to `out` without clearing it, so a reused vector must be emptied by the caller.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (activeInHierarchy_ || includeInactive)
            for (auto& c : components_)
                if (auto* t = As<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto* child : transform_.children()) child->gameObject().GetComponentsInChildren(out, includeInactive);
    }
    // Starts at this object itself and climbs to the root, accepting inactive objects on the way.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Child by name, one level down.
    GameObject* FindChild(std::string_view childName) const;

    // Trigger contacts go to every enabled component of the object.
    void SendTriggerEnter(Collider& other);
    void SendTriggerStay(Collider& other);
    void SendTriggerExit(Collider& other);

private:
    friend class Scene;
    friend class Component;
    // A final class has no subclasses to look through: comparing the exact type is enough, and
    // much cheaper than dynamic_cast on lookups made every step.
    template <typename T>
    static T* As(Component* c) {
        // The exact typeid match is what makes the unchecked static_cast valid; other types need
        // dynamic_cast so that a base class also finds its subclasses.
        if constexpr (std::is_final_v<T>) return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else return dynamic_cast<T*>(c);
    }
    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    Scene* scene_;
    Transform transform_;
    // In order of attachment; the destructor relies on it to remove the newest first.
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Cached result of the parent's state, activeSelf_ and destroyed_; change it through
    // UpdateActiveInHierarchy so the hooks and children follow.
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
};

}  // namespace hf
