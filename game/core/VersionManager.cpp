/*
 * Copies the application's version into the label at start, if it exists.
 */
#include "game/core/VersionManager.h"

#include "engine/services/OperatingSystem.h"
#include "engine/ui/Text.h"

void VersionManager::Start() {
    if (auto* t = _versionText.Get()) t->text = std::string(hf::OperatingSystem::ApplicationVersion());
}
