#include "engine/core/Scene.h"

#include "engine/core/HookGuard.h"

#include <algorithm>

namespace hf {

Scene::Scene(std::string name, Services* appServices, ComponentLists* lists)
    : name_(std::move(name)), services_(appServices), runLists_(lists ? lists : &ownLists_) {}

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::CreateGameObject(std::string objectName, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(objectName));
    GameObject* o = owned.get();
    objects_.push_back(std::move(owned));
    if (parent) {
        o->transform_.SetParent(parent, false);
        o->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    }
    return o;
}

std::size_t Scene::ObjectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return o && !o->destroyed_; }));
}

namespace {
// The object and everything under it, parents before their children.
void CollectSubtree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (auto* child : o.transform().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    pendingObjects_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    pendingComponents_.emplace_back(component);
}

GameObject* Scene::Find(std::string_view objectName, bool includeInactive) const {
    for (auto& o : objects_)
        if (o && !o->destroyed_ && o->name == objectName && (includeInactive || o->activeInHierarchy())) return o.get();
    return nullptr;
}

// Whether the component can take no further part in the pass, so its list may drop it.
bool Scene::Takes(const Component& c) {
    const GameObject& o = *c.owner_;
    return !o.destroyed_ && o.activeInHierarchy_ && c.enabled_ && c.enabledCalled_ && !c.destroyed_;
}

bool Scene::Done(Pass pass, const Component& c) {
    if (c.destroyed_) return true;
    switch (pass) {
        case kStart:
            return c.started_;
        case kFixedUpdate:
            return c.noHooks_ & Component::kNoFixedUpdate;
        case kUpdate:
            return c.noHooks_ & Component::kNoUpdate;
        default:
            return c.noHooks_ & Component::kNoLateUpdate;
    }
}

void Scene::Relist() {
    for (auto& list : lists_) list.clear();
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o || o->destroyed_) continue;
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (!Takes(*c)) continue;
            for (int pass = 0; pass < kPassCount; ++pass)
                if (!Done(Pass(pass), *c))
                    lists_[pass].push_back({c, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(k)});
        }
    }
    listedMade_ = Component::made_;
    listedJoined_ = Component::joined_;
    listedLayout_ = layout_;
}

// Every live component of every object, from `slot` of object `object` on. Objects and components
// made during the pass wait for the next one: `objectCount` is the count when the pass began. When
// a listed pass hands over, `expected` is the object it was at (passed by if it has left its place)
// and `slots` that object's component count when the pass reached it.
template <typename F>
void Scene::Walk(std::size_t object, const GameObject* expected, std::size_t slot, std::size_t slots,
                 std::size_t objectCount, F& call) {
    for (std::size_t i = object; i < objectCount && i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o || o->destroyed_ || !o->activeInHierarchy_) continue;
        std::size_t k = 0;
        std::size_t count = o->components_.size();
        if (i == object) {
            if (expected && o != expected) continue;
            k = slot;
            if (expected) count = slots;
        }
        for (; k < count && k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (c->enabled_ && c->enabledCalled_ && !c->destroyed_) call(*c);
            if (!o->activeInHierarchy_ || objects_[i].get() != o) break;
        }
    }
}

template <typename F>
void Scene::RunPass(Pass pass, F&& call) {
    const std::size_t objectCount = objects_.size();
    // A pass run from inside another one cannot use the lists, which the outer one is going through.
    if (passDepth_ > 0) {
        Walk(0, nullptr, 0, 0, objectCount, call);
        return;
    }
    if (listedMade_ != Component::made_ || listedJoined_ != Component::joined_ || listedLayout_ != layout_) Relist();
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    } depth(passDepth_);
    const std::uint64_t made = Component::made_;
    const std::uint64_t joined = Component::joined_;
    const std::uint64_t layout = layout_;
    // Until the pass ends the list is half compacted: a hook that throws past the guard leaves the
    // lists to be remade.
    listedLayout_ = ~std::uint64_t(0);
    std::vector<Listed>& list = lists_[pass];
    const GameObject* reached = nullptr;
    std::size_t slots = 0;
    std::size_t kept = 0;
    for (std::size_t r = 0; r < list.size(); ++r) {
        const Listed e = list[r];
        Component& c = *e.component;
        GameObject& o = *c.owner_;
        if (&o != reached) {
            reached = &o;
            slots = o.components_.size();
        }
        if (Takes(c)) {
            call(c);
            // Once objects were freed or moved, or one came to take part, the lists no longer
            // hold; nor for Start once a component was made, as it may start in this very pass.
            // The walk sees what they miss. (A component made during the other passes has not
            // started, so takes no part in them.)
            if (layout_ != layout || Component::joined_ != joined || (pass == kStart && Component::made_ != made)) {
                Walk(e.object, &o, e.slot + 1, slots, objectCount, call);
                return;
            }
        }
        if (!Done(pass, c) && Takes(c)) list[kept++] = e;
    }
    list.resize(kept);
    listedLayout_ = layout;
}

void Scene::Activate() {
    live_ = true;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o || o->destroyed_) continue;
        // The object may move to the persistent scene in an Awake; its later components still wake.
        const Handle<GameObject> alive(o);
        for (std::size_t k = 0; alive && k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (c->awoken_) continue;
            c->InjectFrom(services_);
            if (o->activeInHierarchy_) c->Wake();
        }
    }
}

void Scene::EndConstruction() {
    if (constructing_ == 0 || --constructing_ > 0) return;
    auto pending = std::move(constructed_);
    constructed_.clear();
    for (auto& h : pending)
        if (Component* c = h.Get()) c->awaitingConstruction_ = false;
    if (!live_) return;  // Activate will see them
    for (auto& h : pending) {
        Component* c = h.Get();
        if (!c || c->destroyed_ || c->awoken_) continue;
        c->InjectFrom(services_);
        if (c->gameObject().activeInHierarchy_) c->Wake();
    }
}

void Scene::RunStart() {
    RunPass(kStart, [](Component& c) {
        if (c.started_) return;
        c.started_ = true;
        Guarded(c, "Start", [&] { c.Start(); });
    });
}
void Scene::RunFixedUpdate() {
    RunPass(kFixedUpdate, [](Component& c) {
        if (c.started_) Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); });
    });
}
void Scene::RunUpdate() {
    RunPass(kUpdate, [](Component& c) {
        if (c.started_) Guarded(c, "Update", [&] { c.Update(); });
    });
}
void Scene::RunLateUpdate() {
    RunPass(kLateUpdate, [](Component& c) {
        if (c.started_) Guarded(c, "LateUpdate", [&] { c.LateUpdate(); });
    });
}

void Scene::TearDown(GameObject& o) {
    for (std::size_t k = 0; k < o.components_.size(); ++k) o.components_[k]->Sleep(Component::Rest::kDestroyed);
}

void Scene::FlushDestroyed() {
    // Loop: OnDestroy may destroy more.
    while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
        ++layout_;
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c || c->destroyed_) continue;
            GameObject& o = c->gameObject();
            c->Sleep(Component::Rest::kDestroyed);
            std::erase_if(o.components_, [c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& h : objects) {
            GameObject* root = h.Get();
            if (!root || root->destroyed_) continue;
            std::vector<GameObject*> doomed;
            CollectSubtree(*root, doomed);
            for (auto* o : doomed) {
                if (o->destroyed_) continue;
                TearDown(*o);
            }
            for (auto* o : doomed) {
                o->destroyed_ = true;
                o->activeInHierarchy_ = false;
            }
            if (auto* p = root->transform_.parent()) p->DetachChild(&root->transform_);
            root->transform_.parent_ = nullptr;
            ++Transform::hierarchyChanges_;
            hasHoles_ = true;
        }
        // Newest first, so children (made after their parents) go before them.
        std::vector<std::unique_ptr<GameObject>> freed;
        for (auto& o : objects_)
            if (o && o->destroyed_) freed.push_back(std::move(o));
        while (!freed.empty()) freed.pop_back();
    }
    if (hasHoles_) {
        std::erase_if(objects_, [](auto& o) { return !o; });
        hasHoles_ = false;
        ++layout_;
    }
}

void Scene::DestroyAll() {
    for (auto& o : objects_)
        if (o && !o->destroyed_ && !o->transform_.parent()) Destroy(o.get());
    FlushDestroyed();
    objects_.clear();
    ++layout_;
    live_ = false;
}

std::unique_ptr<GameObject> Scene::Extract(GameObject& object) {
    for (auto& o : objects_) {
        if (o.get() == &object) {
            hasHoles_ = true;
            ++layout_;
            return std::move(o);
        }
    }
    return nullptr;
}

void Scene::Adopt(GameObject& root) {
    Scene& from = *root.scene_;
    if (&from == this) return;
    if (auto* p = root.transform_.parent()) {
        p->DetachChild(&root.transform_);
        root.transform_.parent_ = nullptr;
        ++Transform::hierarchyChanges_;
    }
    std::vector<GameObject*> moving;
    CollectSubtree(root, moving);
    for (auto* o : moving) {
        auto owned = from.Extract(*o);
        if (!owned) continue;
        o->scene_ = this;
        objects_.push_back(std::move(owned));
        ++layout_;
    }
    live_ = live_ || from.live_;
}

}  // namespace hf
