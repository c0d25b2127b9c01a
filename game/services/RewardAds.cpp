/*
 * Listens to the ad service and raises the analytics hub's onShowReward when a rewarded ad
 * completes; one that was merely shown does not count.
 */
#include "game/services/RewardAds.h"

#include "engine/services/AdService.h"
#include "game/services/AnalyticsEventsManager.h"

void RewardAds::Start() {
    _adUnitId = _androidAdUnitId;
    completedSub_ = hf::AdService::onAdEvent.Subscribe([](hf::AdKind kind, hf::AdEvent event) {
        if (kind != hf::AdKind::Rewarded || event != hf::AdEvent::Completed) return;
        if (auto* hub = AnalyticsEventsManager::Instance()) hub->onShowReward.Raise();
    });
}
