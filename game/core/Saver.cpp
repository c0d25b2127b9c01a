/*
 * Connects the save events to the component's own overrides when it is enabled, and drops those
 * connections when it is destroyed.
 */
#include "game/core/Saver.h"

#include "game/core/SaveManager.h"

void Saver::OnEnable() {
    saveSub_ = SaveManager::onSave.Subscribe([this] { Save(); });
    loadSub_ = SaveManager::onLoad.Subscribe([this] { Load(); });
    deleteSub_ = SaveManager::onDeleteSave.Subscribe([this] { DeleteSave(); });
    OnEnabled();
}

void Saver::OnDestroy() {
    saveSub_.Reset();
    loadSub_.Reset();
    deleteSub_.Reset();
    OnDestroyed();
}
