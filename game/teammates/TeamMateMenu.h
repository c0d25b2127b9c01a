#pragma once
// The card of one teammate: his face, name, kind, price and wage, and below it either the
// hire buttons (for money or for a rewarded ad), the dismiss button once he is hired, or the
// lock with the day he can first be hired. The HUD pauses the game before showing it; closing
// it resumes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/teammates/TeamMateData.h"

#include <string>

namespace hf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace hf
class PauseManager;
class Teammate;

class TeamMateMenu final : public hf::Component {
public:
    static constexpr const char* LockPattern = "Recruiting unlocks on day ";

    static inline hf::Event<Teammate*> onRecuit{"TeamMateMenu.onRecuit"};
    static inline hf::Event<Teammate*> onFire{"TeamMateMenu.onFire"};

    hf::Handle<hf::GameObject> teamateMenu, isNotEnoughMoney, footerRecuit, footerBlock, footerFired;
    hf::Handle<hf::Text> nameText, priceText, salaryText, typeMate, statusDayUnBlock, descriptionText, descriptionWeaponText, ratingText;
    hf::Handle<hf::Image> mateImage;
    hf::Handle<hf::Button> closeButton, recuitButton, getforAdsButton, fireButton;

    hf::Handle<Teammate> currentmate;
    int price = 0;
    int salary = 0;
    std::string nameEmployee;
    TypeTeammate typeTeammate = TypeTeammate::farmer;

    void Construct(PauseManager* pauseManager) { _pauseManager = pauseManager; }

    void ShowMenu(Teammate* teammate);
    void Recuit();
    // Hired as soon as an ad is ready, before it has been watched.
    void ShowAd();
    void Fire();
    void HideMenu();

    void Inject(hf::Services& services) override;
    void Start() override;

private:
    PauseManager* _pauseManager = nullptr;
    hf::Subscription showSub_, closeSub_, recuitSub_, adSub_, fireSub_;
};
