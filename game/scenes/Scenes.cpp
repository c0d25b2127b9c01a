#include "game/scenes/Scenes.h"

#include "engine/core/Resources.h"
#include "game/scenes/GameContent.h"
#include "game/ui/CoffeeBreakWindow.h"
#include "game/ui/LicenseAgreementWindow.h"
#include "game/ui/PauseWindow.h"
#include "game/ui/UiWindowsManager.h"

namespace Scenes {

void RegisterTemplates() {
    hf::Resources::RegisterTemplate("ui/UiWindowsManager", {"UiWindowsManager", BuildUiWindowsManager});
    hf::Resources::RegisterTemplate("ui/LicenseAgreementWindow",
                                    {"LicenseAgreementWindow", [](hf::Scene& scene, hf::Transform* parent) {
                                         return LicenseAgreementWindow::Build(scene, parent, GameContent::Get().app);
                                     }});
    hf::Resources::RegisterTemplate("ui/CoffeeBreakWindow", {"CoffeeBreakWindow", CoffeeBreakWindow::Build});
    hf::Resources::RegisterTemplate("ui/PauseWindow", {"PauseWindow", PauseWindow::Build});
}

void RegisterAll(hf::SceneManager& scenes) {
    scenes.Register(Startup, StartupSteps());
    scenes.Register(Loading, LoadingSteps());
    scenes.Register(Farm, FarmSteps());
    scenes.Register(LeaderBoards, LeaderBoardsSteps());
}

}  // namespace Scenes
