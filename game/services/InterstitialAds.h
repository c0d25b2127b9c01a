#pragma once
// Reports every interstitial the mediation service shows to the analytics hub.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

class InterstitialAds final : public hf::Component {
public:
    static inline hf::Event<> onShowInterstitial{"InterstitialAds.onShowInterstitial"};
    static inline hf::Event<bool> onStopControll{"InterstitialAds.onStopControll"};

    std::string _androidAdUnitId = "Interstitial_Android";
    std::string _iOsAdUnitId = "Interstitial_iOS";
    std::string _adUnitId;

    void Start() override;

private:
    hf::Subscription shownSub_;
};
