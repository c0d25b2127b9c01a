#pragma once
// Asks the player to rate the game: the rate button opens the game's store page through the
// operating system and leaves the window open; "no thanks" and "later" close it. It holds the
// game still while it is open.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/IBackButtonHandler.h"
#include "game/ui/IUiWindow.h"

#include <string>
#include <vector>

struct AppData;
namespace hf {
class Button;
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace hf
class PauseManager;

class RateUsWindow final : public IUiWindow, public IBackButtonHandler {
public:
    static constexpr const char* TypeName = "RateUsWindow";
    static inline hf::Event<> onShow{"RateUsWindow.onShow"};

    hf::Handle<hf::Button> _noThanksBtn, _remindBtn, _rateUsBtn;
    hf::Handle<hf::Text> _storeNotice;  // where the page is, when no browser could be started
    std::string GameUrl;                // the store page, from content/app.json

    void Construct(PauseManager* pauseManager) { _pauseManager = pauseManager; }
    void Close();
    void RateUs();

    void HandleBackButton() override { Close(); }
    void OnShow() override;

    void Inject(hf::Services& services) override;
    void Awake() override;

    static hf::GameObject* Build(hf::Scene& scene, hf::Transform* parent, const AppData& app);

private:
    PauseManager* _pauseManager = nullptr;
    bool relockCursor_ = false;
    std::vector<hf::Subscription> subs_;
};
