/*
 * Ties names to builders: window templates to resource paths, and scenes to their build steps.
 * RegisterTemplates fills the template registry, CheckResourceMap compares the content's resource
 * map with that registry, and RegisterAll gives the scene manager the steps of each scene. A bad
 * map entry ends in a ContentError.
 */
#include "game/scenes/Scenes.h"

#include "engine/core/Resources.h"
#include "game/content/ContentFile.h"
#include "game/scenes/GameContent.h"
#include "game/ui/CoffeeBreakWindow.h"
#include "game/ui/LicenseAgreementWindow.h"
#include "game/ui/PauseWindow.h"
#include "game/ui/RateUsWindow.h"
#include "game/ui/UiWindowsManager.h"

namespace Scenes {

void RegisterTemplates() {
    hf::Resources::RegisterTemplate("ui/UiWindowsManager", {"UiWindowsManager", BuildUiWindowsManager});
    // The lambda adapts a Build that also wants the app data to the two arguments of a template.
    // The data is read when the window is built, not when it is registered.
    hf::Resources::RegisterTemplate("ui/LicenseAgreementWindow",
                                    {"LicenseAgreementWindow", [](hf::Scene& scene, hf::Transform* parent) {
                                         return LicenseAgreementWindow::Build(scene, parent, GameContent::Get().app);
                                     }});
    hf::Resources::RegisterTemplate("ui/CoffeeBreakWindow", {"CoffeeBreakWindow", CoffeeBreakWindow::Build});
    hf::Resources::RegisterTemplate("ui/PauseWindow", {"PauseWindow", PauseWindow::Build});
    hf::Resources::RegisterTemplate("ui/RateUsWindow", {"RateUsWindow", [](hf::Scene& scene, hf::Transform* parent) {
                                         return RateUsWindow::Build(scene, parent, GameContent::Get().app);
                                     }});
}

void CheckResourceMap(const ResourcesMapData& map) {
    // Registration has to come first, or the lookups below would find no template for a correct
    // path.
    RegisterTemplates();
    const std::string file = ContentPath(ResourcesMapData::FileName);
    for (const char* name : {"UiWindowsManager", "LicenseAgreementWindow", "PauseWindow", "RateUsWindow"}) {
        // An entry can fail in two ways: PauseWindow may be absent from the map, or present with a
        // path under which nothing is registered.
        const auto it = map.paths.find(name);
        if (it == map.paths.end()) throw ContentError(file + ": " + name + " is missing");
        if (!hf::Resources::FindTemplate(it->second))
            throw ContentError(file + ": " + name + " leads to " + it->second + ", which is no template of the game");
    }
}

void RegisterAll(hf::SceneManager& scenes) {
    scenes.Register(Startup, StartupSteps());
    scenes.Register(Loading, LoadingSteps());
    scenes.Register(Farm, FarmSteps());
    scenes.Register(LeaderBoards, LeaderBoardsSteps());
}

}  // namespace Scenes
