#pragma once
// The one-time privacy-policy acceptance. Play accepts; the policy button only opens the page.
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/content/AppData.h"
#include "game/ui/IUiWindow.h"

#include <string>

namespace hf {
class Button;
class Scene;
class Transform;
class GameObject;
}  // namespace hf

class LicenseAgreementWindow final : public IUiWindow {
public:
    static constexpr const char* TypeName = "LicenseAgreementWindow";

    hf::Handle<hf::Button> _playBtn;
    hf::Handle<hf::Button> _privacyPolicyBtn;
    std::string _privacyPolicyUrl;

    // Completes on the next click of the play button.
    hf::WaitForEvent<> AwaitPlayClick();

    void Awake() override;

    // The window's template: its panel, texts and buttons.
    static hf::GameObject* Build(hf::Scene& scene, hf::Transform* parent, const AppData& app);

private:
    hf::Subscription policySub_;
};
