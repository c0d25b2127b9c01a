#include "engine/core/Runtime.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/ui/WidgetBuilders.h"
#include "game/scenes/Scenes.h"

namespace {
// Goes straight back to the farm, without the transition scene.
class LeaderBoardsBack final : public hf::Component {
public:
    hf::Handle<hf::Button> button;
    void Awake() override {
        if (auto* b = button.Get())
            sub_ = b->onClick.Subscribe([] { hf::Runtime::Current()->scenes().LoadScene(Scenes::Farm); });
    }

private:
    hf::Subscription sub_;
};
}  // namespace

namespace Scenes {

std::vector<hf::SceneManager::BuildStep> LeaderBoardsSteps() {
    return {[](hf::Scene& scene) {
        hf::RenderSettings::Current().skyColor = {0.12f, 0.14f, 0.2f, 1.f};
        auto* canvas = Widgets::MakeCanvas(scene, "LeaderBoardsCanvas", 0);
        Widgets::MakePanel(scene, canvas->transform(), "Backdrop", {0.12f, 0.14f, 0.2f, 1.f});
        Widgets::MakeText(scene, canvas->transform(), "Title", "Leaderboards", {0.5f, 1.f}, {0.f, -70.f}, {800.f, 60.f}, 44.f);
        auto* back = Widgets::MakeButton(scene, canvas->transform(), "LeaderBoards.backButton", "Back to the farm", {0.5f, 0.f},
                                {0.f, 80.f}, {360.f, 70.f});
        canvas->gameObject().AddComponent<LeaderBoardsBack>()->button = back;
    }};
}

}  // namespace Scenes
