#pragma once
// Free rounds for a rewarded ad when the shotgun or the revolver runs low: 12 shells or 24
// revolver rounds. The offer shows at 5 spare rounds or fewer, at most once in 2 s, and goes once
// the weapon has more than 5 again.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/weapons/WeaponTypes.h"

#include <string>

namespace hf {
class Button;
}

class OfferManager final : public hf::Component {
public:
    static constexpr const char* ShotgunReward = "shotgunAmmo_12";
    static constexpr const char* RevolverReward = "revolverAmmo_24";
    static constexpr const char* HideLog = "Родбор";
    static constexpr int LowAmmo = 5;
    static constexpr float GateSeconds = 2.f;

    // Grants the rounds; the scene hands them to the inventory.
    static inline hf::Event<WeaponName, int> onSetAmmo{"OfferManager.onSetAmmo"};

    hf::Handle<hf::Button> shotgunAmmoOffer, revolverAmmoOffer;
    hf::Handle<hf::Button> currentOffer;
    bool emptyRequest = true;
    int ammoCountForReward = 0;

    void EmptyRequest(WeaponName weapon, int rounds);
    void GetReward(const std::string& reward);

    void Start() override;

private:
    void ShowOffer(WeaponName weapon);
    void TakeOffer(const std::string& reward, hf::Button* button);
    hf::Routine Gate();
    hf::Subscription emptySub_, shotgunSub_, revolverSub_;
    hf::DebugState state_;
};
