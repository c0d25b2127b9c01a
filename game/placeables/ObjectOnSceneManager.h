#pragma once
// The placeable objects standing in the world, saved as an XML list under
// "interactibleObjectsDataList". A new game keeps the objects the level places; a saved list
// replaces them. The list is read before anything is removed, so a document that cannot be read
// leaves the level's objects standing.
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/Saver.h"
#include "game/placeables/InteractibleObjectsData.h"

#include <string>
#include <vector>

class InteractibleObjects;

class ObjectOnSceneManager final : public Saver {
public:
    static constexpr const char* Key = "interactibleObjectsDataList";

    std::vector<hf::Handle<InteractibleObjects>> interactibleOnScene;
    std::vector<hf::Handle<InteractibleObjects>> interactibleObjectsList;
    std::vector<InteractibleObjectsData> objectsDataList;

    void Drop(InteractibleObjects* object);
    void Take(InteractibleObjects* object);
    void FindAllinScene();
    void DeleteAllinScene();
    InteractibleObjects* GetInteractibleObjectByType(const std::string& name) const;

    void Save() override;
    void Load() override;
    void DeleteSave() override;

    void Awake() override;
    void Start() override;

private:
    void OnDestroyed() override;
    hf::Subscription dropSub_, takeSub_;
    hf::DebugState state_;
};
