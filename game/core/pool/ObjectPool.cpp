/*
 * Hands out idle objects and builds new ones when none is waiting. Both Get forms try Reuse first
 * and fall back to Create; Release switches the object off, detaches it and parks it under its
 * name. Objects released as components and plain objects wait in separate maps, so an object must
 * be released in the form it was requested in to be found again. Low memory empties both maps.
 */
#include "game/core/pool/ObjectPool.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/services/OperatingSystem.h"
#include "game/core/resources/IResourceProvider.h"

#include <stdexcept>

namespace Develop::Utils::Pool {
namespace {
// Every object and component of the subtree, so handles to a child collider end too. Animators
// start over from their entry state: a body must not come back in the pose it left in (lying
// dead, mid-swing). The components' own per-appearance state is reset in their OnEnable.
void StartNewAppearance(hf::GameObject& object) {
    object.NewAppearance();
    for (auto& c : object.components()) {
        c->NewAppearance();
        if (auto* animator = dynamic_cast<hf::Animator*>(c.get())) animator->Rebind();
    }
    for (auto* child : object.transform().children()) StartNewAppearance(child->gameObject());
}
}  // namespace

void ObjectPool::Inject(hf::Services& services) {
    _resourceProvider = services.Resolve<IResourceProvider>();
    _container = &gameObject().scene();
}

void ObjectPool::Awake() {
    lowMemorySub_ = hf::OperatingSystem::onLowMemory.Subscribe([this] { ClearPool(); });
}

void ObjectPool::OnDestroy() { lowMemorySub_.Reset(); }

// Takes the entry released last. A null result tells the caller to build a new object.
hf::GameObject* ObjectPool::Reuse(Stacks& stacks, const std::string& id, hf::Transform* parent, bool activate) {
    auto it = stacks.find(id);
    if (it == stacks.end() || it->second.empty()) return nullptr;
    hf::GameObject* object = it->second.back().Get();
    it->second.pop_back();
    if (!object) {
        // The entry's object was destroyed while parked. Only that entry is dropped: with a live
        // one beneath it, this call ends in a new copy and the next call gets the live one.
        hf::Log::Error(EmptyElementMessage + id);
        return nullptr;
    }
    // Comes before activation, so that handles taken as the object switches on belong to the new
    // appearance.
    StartNewAppearance(*object);
    // Local values carry over to the new parent. A plain object parked at (2, 0, 0) lands at (12,
    // 0, 0) under an unrotated, unscaled parent at (10, 0, 0), so the caller has to place it.
    object->transform().SetParent(parent, false);
    object->SetActive(activate);
    return object;
}

hf::GameObject* ObjectPool::Create(const std::string& id, hf::Transform* parent, const hf::Template* prototype) {
    if (!prototype) {
        if (!_resourceProvider) throw std::logic_error("ObjectPool: no resource provider to load " + id);
        prototype = &_resourceProvider->Load(id);
    }
    hf::GameObject* copy = hf::Resources::Instantiate(*prototype, *_container, parent);
    // Park files the object by this name, so the copy must carry the id it was requested by;
    // renaming it while in use would send it to another stack.
    if (copy) copy->name = id;
    return copy;
}

hf::GameObject* ObjectPool::Get(const hf::Template& prototype, hf::Transform* parent) {
    if (hf::GameObject* reused = Reuse(_objectsGo, prototype.name, parent, true)) return reused;
    return Create(prototype.name, parent, &prototype);
}

void ObjectPool::Park(Stacks& stacks, hf::GameObject& object) { stacks[object.name].emplace_back(&object); }

void ObjectPool::Release(hf::Component* component) {
    if (!component) return;
    hf::GameObject& object = component->gameObject();
    object.SetActive(false);
    auto& t = object.transform();
    t.SetParent(nullptr, false);
    t.localPosition = glm::vec3(0.f);
    t.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    t.localScale = glm::vec3(1.f);
    Park(_objects, object);
}

void ObjectPool::Release(hf::GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    object->transform().SetParent(nullptr, true);
    Park(_objectsGo, *object);
}

// Objects in use are on no stack, so they survive and can still be released afterwards.
void ObjectPool::ClearPool() {
    for (Stacks* stacks : {&_objects, &_objectsGo})
        for (auto& [id, stack] : *stacks)
            for (auto& h : stack) hf::Destroy(h.Get());
    _objects.clear();
    _objectsGo.clear();
    if (auto* runtime = hf::Runtime::Current()) runtime->scenes().UnloadUnusedAssets();
}

std::size_t ObjectPool::IdleCount(const std::string& id) const {
    std::size_t n = 0;
    // Entries whose object is gone add 0: three component entries, one of them dead, and two live
    // plain ones count 4.
    for (const Stacks* stacks : {&_objects, &_objectsGo})
        if (auto it = stacks->find(id); it != stacks->end())
            for (auto& h : it->second) n += h.Get() != nullptr;
    return n;
}

}  // namespace Develop::Utils::Pool
