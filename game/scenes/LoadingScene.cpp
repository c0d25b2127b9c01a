/*
 * Builds the loading screen in one step: a backdrop, a title and a progress bar driven through
 * SceneLoaderScreen. The installer then adds its bindings to the scene's services.
 */
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingSceneInstaller.h"
#include "game/core/SceneLoaderScreen.h"
#include "game/ui/WidgetBuilders.h"
#include "game/scenes/Scenes.h"

namespace Scenes {

std::vector<hf::SceneManager::BuildStep> LoadingSteps() {
    return {[](hf::Scene& scene) {
        hf::RenderSettings::Current().skyColor = {0.08f, 0.1f, 0.08f, 1.f};
        auto* canvas = Widgets::MakeCanvas(scene, "LoadingCanvas", 0);
        Widgets::MakePanel(scene, canvas->transform(), "Backdrop", {0.08f, 0.1f, 0.08f, 1.f});
        Widgets::MakeText(scene, canvas->transform(), "Title", "Loading the farm...", {0.5f, 0.5f}, {0.f, 60.f}, {800.f, 60.f}, 40.f);

        auto* frame = scene.CreateGameObject("ProgressFrame", &canvas->transform())->AddComponent<hf::Image>();
        frame->Place({0.5f, 0.5f}, {0.f, -20.f}, {640.f, 36.f});
        frame->color = {0.2f, 0.24f, 0.2f, 1.f};
        frame->sliced = true;
        // Stretched inside the frame and filled horizontally from 0, so progress changes
        // fillAmount and never the bar's size. At 0.5 half of the frame's 640 width is covered.
        auto* bar = scene.CreateGameObject("Progress", &frame->transform())->AddComponent<hf::Image>();
        bar->Stretch();
        bar->color = {0.45f, 0.75f, 0.3f, 1.f};
        bar->sliced = true;
        bar->fillMethod = hf::FillMethod::Horizontal;
        bar->fillAmount = 0.f;
        bar->id = "SceneLoaderScreen._progressImage";
        canvas->gameObject().AddComponent<SceneLoaderScreen>()->_progressImage = bar;

        // Comes last, so the canvas, the bar and the SceneLoaderScreen already exist when the
        // bindings are made.
        LoadingSceneInstaller(scene).InstallBindings(scene.services());
    }};
}

}  // namespace Scenes
