#pragma once
// Reports every rewarded ad watched to its end to the analytics hub.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

class RewardAds final : public hf::Component {
public:
    static inline hf::Event<const std::string&> onShowRewarded{"RewardAds.onShowRewarded"};
    static inline hf::Event<const std::string&> onCompleteReward{"RewardAds.onCompleteReward"};

    std::string _androidAdUnitId = "Rewarded_Android";
    std::string _iOsAdUnitId = "Rewarded_iOS";
    std::string _adUnitId;
    std::string currentReward;

    void Start() override;

private:
    hf::Subscription completedSub_;
};
