/*
 * Carries attachment, activation and trigger contacts from an object to its components. A new
 * component is wired to its owner, then either parked until scene construction ends or, in a live
 * scene, injected and woken if the object is active. Activation is cached per object and pushed
 * down the transform tree, waking or putting to sleep the components of each object whose cached
 * state flips.
 */
#include "engine/core/GameObject.h"

#include "engine/core/HookGuard.h"
#include "engine/core/Scene.h"

namespace hf {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() {
    // Components go first, newest first, while the object is still whole.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before injection and waking, because hooks reach their object through it.
    c->owner_ = this;
    components_.push_back(std::move(component));
    if (scene_->constructing_ > 0) {
        c->awaitingConstruction_ = true;
        scene_->constructed_.emplace_back(c);
        return;
    }
    if (!scene_->isLive()) return;
    // Injection happens even in an inactive object; waking then waits for UpdateActiveInHierarchy.
    c->InjectFrom(scene_->services());
    if (activeInHierarchy_) c->Wake();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Recorded even under an inactive parent, where it takes effect once the parent becomes
    // active.
    activeSelf_ = active;
    const Transform* p = transform_.parent();
    UpdateActiveInHierarchy(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    // A root counts as having an active parent. A child switched off itself stays inactive when
    // its parent turns on.
    const bool now = parentActive && activeSelf_ && !destroyed_;
    if (now != activeInHierarchy_) {
        // Stored before the hooks run, so they read the new state and a component they add is
        // woken by Attach.
        activeInHierarchy_ = now;
        if (now) ++Component::joined_;
        if (scene_->isLive()) {
            // Walked by index because a hook that adds a component may reallocate the vector.
            for (std::size_t i = 0; i < components_.size(); ++i) {
                Component* c = components_[i].get();
                if (c->destroyed_) continue;
                if (!now) c->Sleep(Component::Rest::kDeactivated);
                else if (!c->awaitingConstruction_) c->Wake();
            }
        }
    }
    // By index over a snapshot of the count: a hook may add children, and copying the list would
    // allocate on every pooled reuse.
    const auto& children = transform_.children();
    const std::size_t count = children.size();
    for (std::size_t i = 0; i < count && i < children.size(); ++i)
        children[i]->gameObject().UpdateActiveInHierarchy(activeInHierarchy_);
}

// Returns the first match in child order, inactive children included, or null.
GameObject* GameObject::FindChild(std::string_view childName) const {
    for (auto* child : transform_.children())
        if (child->gameObject().name == childName) return &child->gameObject();
    return nullptr;
}

// By index: a hook may add components.
void GameObject::SendTriggerEnter(Collider& other) {
    // Enabled state is tested just before each call, so a component disabled by an earlier one's
    // hook is passed over.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i].get(); c->isActiveAndEnabled())
            Guarded(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
}
void GameObject::SendTriggerStay(Collider& other) {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i].get(); c->isActiveAndEnabled())
            Guarded(*c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
}
void GameObject::SendTriggerExit(Collider& other) {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i].get(); c->isActiveAndEnabled())
            Guarded(*c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
}

}  // namespace hf
