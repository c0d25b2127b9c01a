/*
 * Loads the named template through the IResourceProvider, which must be bound earlier,
 * instantiates it in the scene and binds the UiWindowsManager found on it.
 */
#include "game/scenes/UiInstaller.h"

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "game/core/resources/IResourceProvider.h"
#include "game/ui/UiWindowsManager.h"

void UiInstaller::InstallBindings(hf::Services& services) {
    const hf::Template& t = services.Require<IResourceProvider>().Load(_uiManager);
    hf::GameObject* o = hf::Resources::Instantiate(t, scene_);
    services.BindInstance<UiWindowsManager>(o->GetComponent<UiWindowsManager>());
}
