/*
 * Turns save, load and delete requests into events that each Saver answers for its own keys, with
 * "progress" marking that a save exists. At start that key decides whether the loading routine
 * runs; without it the components keep their new-game defaults.
 */
#include "game/core/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/SaveData.h"

void SaveManager::Save() {
    hf::StoreTransaction transaction(SaveData::Store());
    SaveData::SetBool("progress", true);
    onSave.Raise();
}

void SaveManager::DeleteAllForNewGame() {
    hf::StoreTransaction transaction(SaveData::Store());
    onDeleteSave.Raise();
    SaveData::Delete("progress");
    SaveData::Delete("educationFinish");
}

void SaveManager::Load() {
    hf::Log::Info("Сколько раз");
    onLoad.Raise();
}

void SaveManager::DeleteSave() {
    // Held to the end of the method, so the marker and the keys deleted by the event's handlers go
    // in one transaction.
    hf::StoreTransaction transaction(SaveData::Store());
    SaveData::Delete("progress");
    onDeleteSave.Raise();
}

// Empties the whole store without raising onDeleteSave, so Savers are not told.
void SaveManager::ClearAll() { SaveData::Store().DeleteAll(); }

void SaveManager::Awake() {
    commands_.emplace_back("SaveManager.Load", hf::DevCommand::NoArgs([this] { Load(); }));
    commands_.emplace_back("SaveManager.DeleteSave", hf::DevCommand::NoArgs([this] { DeleteSave(); }));
    commands_.emplace_back("SaveManager.ClearAll", hf::DevCommand::NoArgs([this] { ClearAll(); }));
    commands_.emplace_back("SaveManager.SaveContext", hf::DevCommand::NoArgs([this] { SaveContext(); }));
}

void SaveManager::Start() {
    // Tests that the key is present, not what it holds.
    const bool progress = SaveData::Has("progress");
    hf::Log::Info(std::string(hf::BoolText(progress)) + "прогресс");
    if (!progress) return;
    onIsLoading.Raise();
    StartRoutine(LoadingSequence());
}

hf::Routine SaveManager::LoadingSequence() {
    // One frame, so every component has set its new-game defaults, which the save then overwrites.
    co_await hf::NextFrame();
    Load();
    co_await hf::WaitSeconds(1.f);
    onIsFinishLoading.Raise();
}
