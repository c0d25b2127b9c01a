#pragma once
// A scene owns its objects. Objects built before the scene goes live (an asynchronous load) get
// their Awake and OnEnable when it is activated; afterwards, as soon as they are created.
#include "engine/core/ComponentLists.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hf {

class Scene {
public:
    // `lists` are those of the run the scene belongs to; a scene of its own keeps its own.
    Scene(std::string name, Services* appServices, ComponentLists* lists = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Services& services() { return services_; }
    ComponentLists& lists() { return *runLists_; }
    bool isLive() const { return live_; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame; handles read empty from then on.
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    GameObject* Find(std::string_view objectName, bool includeInactive = false) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (!o || o->destroyed_ || (!includeInactive && !o->activeInHierarchy())) continue;
            if (auto* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (!o || o->destroyed_ || (!includeInactive && !o->activeInHierarchy())) continue;
            for (auto& c : o->components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        }
    }
    template <typename F>
    void ForEachObject(F&& f) const {
        for (auto& o : objects_)
            if (o && !o->destroyed_) f(*o);
    }
    std::size_t ObjectCount() const;

    // While constructing, new components wait for EndConstruction to be injected and awoken, so
    // a template's builder can wire fields first, as a saved template has them from the start.
    void BeginConstruction() { ++constructing_; }
    void EndConstruction();

    // Engine side: the frame loop drives these.
    void Activate();
    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    void DestroyAll();
    // Moves a root object with its children into this scene (persistent objects).
    void Adopt(GameObject& root);

private:
    friend class GameObject;
    enum Pass { kStart, kFixedUpdate, kUpdate, kLateUpdate, kPassCount };
    // A component that may still take part in a pass, and where it sat when the lists were made.
    struct Listed {
        Component* component;
        std::uint32_t object;  // in objects_
        std::uint32_t slot;    // in its object's components
    };
    template <typename F>
    void RunPass(Pass pass, F&& call);
    template <typename F>
    void Walk(std::size_t object, const GameObject* expected, std::size_t slot, std::size_t slots,
              std::size_t objectCount, F& call);
    static bool Done(Pass pass, const Component& c);
    // Whether it takes part in passes now: enabled, woken, on an active object.
    static bool Takes(const Component& c);
    void Relist();
    void TearDown(GameObject& object);
    std::unique_ptr<GameObject> Extract(GameObject& object);

    std::string name_;
    Services services_;
    ComponentLists ownLists_;
    ComponentLists* runLists_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null where an object left
    std::vector<Handle<GameObject>> pendingObjects_;
    std::vector<Handle<Component>> pendingComponents_;
    std::vector<Handle<Component>> constructed_;
    int constructing_ = 0;
    bool live_ = false;
    bool hasHoles_ = false;
    // Each pass visits only its list, in object then component order, instead of every component:
    // most have no per-frame hook, and many sit on inactive objects (pooled ones) or are disabled.
    // The lists are remade when a component was made, enabled, woken or activated anywhere, or
    // this scene's objects were freed or moved (a change of `layout_`).
    std::array<std::vector<Listed>, kPassCount> lists_;
    std::uint64_t listedMade_ = 0;
    std::uint64_t listedJoined_ = 0;
    std::uint64_t layout_ = 0;
    std::uint64_t listedLayout_ = ~std::uint64_t(0);
    int passDepth_ = 0;
};

}  // namespace hf
