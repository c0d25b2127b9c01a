#include "game/services/InterstitialAds.h"

#include "engine/services/AdService.h"
#include "game/services/AnalyticsEventsManager.h"

void InterstitialAds::Start() {
    // Not a phone: the Android unit, as on every platform other than iOS.
    _adUnitId = _androidAdUnitId;
    shownSub_ = hf::AdService::onAdEvent.Subscribe([](hf::AdKind kind, hf::AdEvent event) {
        if (kind != hf::AdKind::Interstitial || event != hf::AdEvent::Shown) return;
        if (auto* hub = AnalyticsEventsManager::Instance()) hub->onShowInterstitial.Raise();
    });
}
