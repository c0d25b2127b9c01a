#pragma once
// The pause menu: resume, start over, go back to the morning's save, quit, the look sensitivity,
// and a folded-away panel of creator options that switch the presentation settings for this farm.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "game/ui/IBackButtonHandler.h"
#include "game/ui/IUiWindow.h"

#include <vector>

namespace hf {
class Button;
class GameObject;
class Scene;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace hf
class PauseManager;
class SceneLoader;

class PauseWindow final : public IUiWindow, public IBackButtonHandler {
public:
    static constexpr const char* TypeName = "PauseWindow";

    hf::Handle<hf::Button> _resumeButton, _quitGameButton, _loadLastSaveButton, _newGameButton;
    hf::Handle<hf::Toggle> _switchCreativeButtons, _switchBloodColor, _switchAds, _switchBloodSpatter;
    hf::Handle<hf::GameObject> _creativeButtons;
    hf::Handle<hf::Button> _getMoneyButton;
    hf::Handle<hf::Slider> _sensSlider;  // the look sensitivity, handed to the player's input
    hf::Handle<hf::Text> _colorBloodText, _adStateText, _bloodSpatterStateText, _sensValueText;
    hf::Color _color{1.f, 1.f, 1.f, 1.f};  // the blood label's colour while the blood is red

    void Construct(PauseManager* pauseManager, SceneLoader* sceneLoader);
    void Close();
    void StartNewGame();
    void LoadLastSave();

    void HandleBackButton() override { Close(); }
    void OnShow() override;

    void Inject(hf::Services& services) override;
    void Awake() override;

    // The window's template: a shade over the game, the menu card and the creator panel.
    static hf::GameObject* Build(hf::Scene& scene, hf::Transform* parent);

private:
    void ShowSens(float value);
    void SwitchBloodColor(bool isGreen);
    void SwitchAds(bool isOff);
    void SwitchBloodSpatter(bool isOff);

    PauseManager* _pauseManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    bool relockCursor_ = false;  // the cursor was locked for looking when the menu opened
    std::vector<hf::Subscription> subs_;
};
