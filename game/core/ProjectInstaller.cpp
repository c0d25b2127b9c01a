/*
 * Sets up the services shared by the whole run. The pause listener and the resource provider are
 * built at once, while the scene loader, pause manager and loading module are bound as factories.
 * A runtime must already be current, because the listener's object is created in its persistent
 * scene.
 */
#include "game/core/ProjectInstaller.h"

#include "engine/core/Runtime.h"
#include "game/core/LoadingModule.h"
#include "game/core/PauseListener.h"
#include "game/core/PauseManager.h"
#include "game/core/SceneLoader.h"
#include "game/core/resources/ByResourcesResourceProvider.h"
#include "game/core/resources/CompositeResourceProvider.h"

void ProjectInstaller::InstallBindings(hf::Services& services) {
    auto& persistent = hf::Runtime::Current()->scenes().Persistent();
    auto* listenerObject = persistent.CreateGameObject("PauseManager");
    services.BindInstance<PauseListener>(listenerObject->AddComponent<PauseListener>());

    std::vector<std::unique_ptr<IResourceProvider>> providers;
    providers.push_back(ByResourcesResourceProvider::CreateFromGennedResMap());
    services.BindSingle(std::make_shared<ResourceSystem::CompositeResourceProvider>(std::move(providers)));
    // Exposes the composite under the interface that ObjectPool and UiInstaller ask for, so they
    // needn't know the concrete type.
    services.BindAs<IResourceProvider, ResourceSystem::CompositeResourceProvider>();

    services.BindLazy<SceneLoader>([](hf::Services&) { return std::make_shared<SceneLoader>(); });
    services.BindLazy<PauseManager>([](hf::Services&) { return std::make_shared<PauseManager>(); });
    services.BindLazy<LoadingModule>(
        [](hf::Services& s) { return std::make_shared<LoadingModule>(s.Require<SceneLoader>()); });
}
