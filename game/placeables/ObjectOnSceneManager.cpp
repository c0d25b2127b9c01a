/*
 * Keeps a list of the placed objects, saves it and rebuilds the world from it. The events
 * subscribed in Awake lead to Drop and Take, which edit interactibleOnScene; Save turns the live
 * entries of that list into records and stores them as text. Load goes the other way: it parses
 * the records, destroys the standing objects and instantiates a template for each record. The
 * templates are copied from ObjectManager in Start, and Load relies on that list being filled.
 */
#include "game/placeables/ObjectOnSceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/SaveData.h"
#include "game/placeables/InteractibleObjects.h"
#include "game/placeables/ObjectManager.h"

#include <algorithm>
#include <cmath>

namespace {
// Millimetres and tenths of a degree are all a reader of the dump needs.
double Shown(float v) { return std::nearbyint(static_cast<double>(v) * 1000.0) / 1000.0; }
}  // namespace

void ObjectOnSceneManager::Awake() {
    dropSub_ = ObjectManager::onDrop.Subscribe([this](InteractibleObjects* o) { Drop(o); });
    takeSub_ = ObjectManager::onTake.Subscribe([this](InteractibleObjects* o) { Take(o); });
    state_ = hf::DebugState("ObjectOnSceneManager", [this] {
        nlohmann::json list = nlohmann::json::array();
        for (auto& h : interactibleOnScene)
            if (const InteractibleObjects* o = h.Get()) {
                const glm::vec3 p = o->transform().position();
                list.push_back({{"kind", EnumName(o->typeInteractible)},
                                {"position", {Shown(p.x), Shown(p.y), Shown(p.z)}},
                                {"yaw", Shown(o->transform().eulerAngles().y)}});
            }
        return nlohmann::json{{"placed", list}};
    });
}

void ObjectOnSceneManager::Start() {
    if (auto* slots = ObjectManager::Instance()) interactibleObjectsList = slots->interactibleObjects;
    // With saved progress this is left to Load, which gathers the level's objects itself.
    if (!SaveData::Has("progress")) FindAllinScene();
}

void ObjectOnSceneManager::OnDestroyed() {
    // Both handlers capture this, so they must not outlive the manager.
    dropSub_.Reset();
    takeSub_.Reset();
}

void ObjectOnSceneManager::Drop(InteractibleObjects* object) {
    if (!object) return;
    // An object already listed is not added again, so FindAllinScene can run more than once and
    // Save still writes one record per object.
    if (std::none_of(interactibleOnScene.begin(), interactibleOnScene.end(), [object](auto& h) { return h.Get() == object; }))
        interactibleOnScene.emplace_back(object);
}

void ObjectOnSceneManager::Take(InteractibleObjects* object) {
    // Handles whose object is gone are swept out in the same pass.
    std::erase_if(interactibleOnScene, [object](auto& h) { return !h || h.Get() == object; });
}

void ObjectOnSceneManager::FindAllinScene() {
    std::vector<InteractibleObjects*> found;
    gameObject().scene().FindObjectsOfType(found, false);
    for (InteractibleObjects* o : found) Drop(o);
}

void ObjectOnSceneManager::DeleteAllinScene() {
    for (auto& h : interactibleOnScene)
        if (auto* o = h.Get()) hf::Destroy(&o->gameObject());
    interactibleOnScene.clear();
}

// The name is compared without regard to case. The loop does not stop at a match, so with two
// templates of one kind the later one is returned; null means none matched.
InteractibleObjects* ObjectOnSceneManager::GetInteractibleObjectByType(const std::string& name) const {
    InteractibleObjects* found = nullptr;
    for (auto& t : interactibleObjectsList)
        if (auto* o = t.Get(); o && EqualsIgnoreCase(EnumName(o->typeInteractible), name)) found = o;
    return found;
}

void ObjectOnSceneManager::Save() {
    objectsDataList.clear();
    for (auto& h : interactibleOnScene)
        if (const InteractibleObjects* o = h.Get()) {
            hf::Log::Info("Save placed object " + o->gameObject().name);
            objectsDataList.emplace_back(o->transform(), o->typeInteractible);
        }
    const std::string text = WriteObjectList(objectsDataList);
    hf::Log::Info(text);
    SaveData::SetString(Key, text);
}

void ObjectOnSceneManager::Load() {
    // The level's objects must be listed first: DeleteAllinScene destroys only what is in the
    // list, and on the early returns below they stay tracked.
    FindAllinScene();
    if (!SaveData::Has(Key)) return;
    const std::string text = SaveData::GetString(Key);
    if (text.empty()) return;
    std::vector<InteractibleObjectsData> records;
    std::string error;
    if (!ReadObjectList(text, records, error)) {
        hf::Log::Warning(std::string(Key) + " cannot be read, the level's objects stay: " + error);
        return;
    }
    DeleteAllinScene();
    for (const auto& r : records) {
        const InteractibleObjects* templ = GetInteractibleObjectByType(r.typeInteractible);
        // A record with no usable template is skipped and the rest still load.
        if (!templ || !templ->source) continue;
        hf::GameObject* copy = hf::Resources::Instantiate(*templ->source, gameObject().scene());
        copy->SetActive(true);
        copy->transform().localPosition = r.GetPosition();
        const glm::quat q = r.GetRotation();
        // A stored rotation need not have unit length: w = 2 with x, y and z at 0 has length 2 and
        // becomes w = 1. One of length zero becomes no rotation.
        copy->transform().localRotation = glm::length(q) > 0.f ? glm::normalize(q) : glm::quat(1.f, 0.f, 0.f, 0.f);
        copy->layer = ObjectManager::PlacedLayer;
        // Added directly, not through Drop: the list was just cleared and each copy is new, so
        // there is no duplicate to look for.
        if (auto* o = copy->GetComponent<InteractibleObjects>()) interactibleOnScene.emplace_back(o);
    }
}

void ObjectOnSceneManager::DeleteSave() { SaveData::Delete(Key); }
