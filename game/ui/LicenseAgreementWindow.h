#pragma once
// The one-time privacy-policy acceptance. Play accepts; the policy button only opens the page, or
// says where it is when no browser can be started.
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/content/AppData.h"
#include "game/ui/IUiWindow.h"

#include <string>

namespace hf {
class Button;
class Scene;
class Text;
class Transform;
class GameObject;
}  // namespace hf

class LicenseAgreementWindow final : public IUiWindow {
public:
    static constexpr const char* TypeName = "LicenseAgreementWindow";

    hf::Handle<hf::Button> _playBtn;
    hf::Handle<hf::Button> _privacyPolicyBtn;
    std::string _privacyPolicyUrl;
    // Hidden until the page cannot be opened; then it gives the address to type in.
    hf::Handle<hf::Text> _policyNotice;

    // Completes on the next click of the play button.
    hf::WaitForEvent<> AwaitPlayClick();

    void Awake() override;

    // The window's template: its panel, texts and buttons.
    static hf::GameObject* Build(hf::Scene& scene, hf::Transform* parent, const AppData& app);

private:
    void OpenPrivacyPolicy();
    hf::Subscription policySub_;
};
