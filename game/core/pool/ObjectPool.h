#pragma once
// The shared pool of the farm scene. Idle objects wait inactive and detached on stacks named
// after their object, so zombies, seedlings, vegetables, hit effects and pointer icons are
// handed out again instead of being built anew. Reuse re-parents, restarts the animators,
// re-activates, and starts a new appearance: handles taken before the object was handed out
// again read empty.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

#include <string>
#include <unordered_map>
#include <vector>

class IResourceProvider;

namespace hf {
class Scene;
}

namespace Develop::Utils::Pool {

class ObjectPool final : public hf::Component {
public:
    static constexpr const char* EmptyElementMessage = "try get empty from pool ";

    // The id is the prototype's object name.
    template <typename T>
    T* Get(const hf::Template& prototype, hf::Transform* parent, bool activate = true) {
        return Get<T>(prototype.name, parent, &prototype, activate);
    }

    // Without a prototype the template is loaded by id through the resource system, which throws
    // when the id is unknown. `activate` applies to reused objects only: a new copy keeps the
    // template's own active state.
    template <typename T>
    T* Get(const std::string& id, hf::Transform* parent, const hf::Template* prototype = nullptr, bool activate = true) {
        if (hf::GameObject* reused = Reuse(_objects, id, parent, activate)) return reused->GetComponent<T>();
        hf::GameObject* copy = Create(id, parent, prototype);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    // Plain objects: always activated when reused; nothing is loaded, so the prototype is required.
    hf::GameObject* Get(const hf::Template& prototype, hf::Transform* parent);

    // Parks the object with its transform reset to the origin, no rotation and unit scale.
    void Release(hf::Component* component);
    // Parks a plain object where it stands in the world.
    void Release(hf::GameObject* object);

    // Destroys every idle object and asks the engine to drop assets nothing uses any more.
    void ClearPool();

    // Idle objects on the stack of `id`, for tools and tests.
    std::size_t IdleCount(const std::string& id) const;

    void Inject(hf::Services& services) override;
    void Awake() override;
    void OnDestroy() override;

private:
    // The stacks hold the objects; a component entry is found again on its object.
    using Stacks = std::unordered_map<std::string, std::vector<hf::Handle<hf::GameObject>>>;

    hf::GameObject* Reuse(Stacks& stacks, const std::string& id, hf::Transform* parent, bool activate);
    hf::GameObject* Create(const std::string& id, hf::Transform* parent, const hf::Template* prototype);
    static void Park(Stacks& stacks, hf::GameObject& object);

    Stacks _objects;    // released as components
    Stacks _objectsGo;  // plain objects
    IResourceProvider* _resourceProvider = nullptr;
    hf::Scene* _container = nullptr;
    hf::Subscription lowMemorySub_;
};

}  // namespace Develop::Utils::Pool
