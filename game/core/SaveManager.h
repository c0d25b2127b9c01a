#pragma once
// Coordinates saving as broadcasts to every Saver, and restores a saved game one frame after the
// farm scene starts. One per farm scene; it keeps no state of its own.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"

class SaveManager final : public hf::Component {
public:
    static inline hf::Event<> onSave{"SaveManager.onSave"};
    static inline hf::Event<> onLoad{"SaveManager.onLoad"};
    static inline hf::Event<> onDeleteSave{"SaveManager.onDeleteSave"};
    static inline hf::Event<> onIsLoading{"SaveManager.onIsLoading"};
    static inline hf::Event<> onIsFinishLoading{"SaveManager.onIsFinishLoading"};

    // Sets "progress" and broadcasts the save, all in one store transaction: a save is whole
    // or absent, never a mix of this morning's keys and an older save's.
    static void Save();
    // The start-over broadcast: every Saver deletes its keys, then "progress" and
    // "educationFinish" go, in one transaction.
    static void DeleteAllForNewGame();

    void SaveContext() { Save(); }
    void Load();
    void DeleteSave();
    void ClearAll();

    void Awake() override;
    void Start() override;

private:
    hf::Routine LoadingSequence();
    std::vector<hf::DevCommand> commands_;
};
