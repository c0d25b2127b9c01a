/*
 * Gives the single build step of the start-up scene: sky colour, a version label and the window
 * manager, then the component that starts the loading.
 */
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/scenes/LoadSavedSceneStarter.h"
#include "game/scenes/UiInstaller.h"
#include "game/core/VersionManager.h"
#include "game/ui/WidgetBuilders.h"
#include "game/scenes/Scenes.h"

namespace Scenes {

std::vector<hf::SceneManager::BuildStep> StartupSteps() {
    return {[](hf::Scene& scene) {
        hf::RenderSettings::Current().skyColor = {0.36f, 0.52f, 0.34f, 1.f};
        auto* canvas = Widgets::MakeCanvas(scene, "StartupCanvas", 0);
        auto* version = Widgets::MakeText(scene, canvas->transform(), "Version", "", {1.f, 0.f}, {-90.f, 24.f}, {160.f, 30.f}, 18.f);
        version->id = "VersionManager._versionText";
        canvas->gameObject().AddComponent<VersionManager>()->_versionText = version;

        // Must precede the starter below, so that the scene's services already hold the window
        // manager's bindings when that component is added.
        UiInstaller(scene, "UiWindowsManager").InstallBindings(scene.services());
        scene.CreateGameObject("LoadSavedSceneStarter")->AddComponent<LoadSavedSceneStarter>();
    }};
}

}  // namespace Scenes
