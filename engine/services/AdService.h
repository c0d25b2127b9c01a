#pragma once
// Ad mediation with a local back end: a full-screen house ad for the game itself, drawn over
// everything in the persistent scene. Its clock is real time, so it runs on while the game is
// paused. Notifications come in the order shown, (completed), closed; "completed" means a
// rewarded ad was watched to its end and the reward is due. Settings and the ready switch are
// process-wide and carry over from one application run to the next.
#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace hf {

enum class AdKind { Interstitial, Rewarded };
enum class AdEvent { Shown, Completed, Closed };
std::string_view EnumName(AdKind kind);
std::string_view EnumName(AdEvent event);

struct AdSettings {
    std::string interstitialUnitId = "house-interstitial";
    std::string rewardedUnitId = "house-rewarded";
    bool testMode = false;               // marks the ad on screen as a test ad, with its unit id
    float interstitialSeconds = 5.f;     // s of real time, then it closes itself
    float interstitialCloseAfter = 2.f;  // s of real time before its close button works
    float rewardedSeconds = 5.f;         // s of real time to earn the reward; closable at once
    std::string title, body;             // the house ad's texts, the game's own

    const std::string& UnitId(AdKind kind) const { return kind == AdKind::Rewarded ? rewardedUnitId : interstitialUnitId; }
};

class AdService {
public:
    // False while the service is switched off or an ad is on screen.
    static bool IsReady(AdKind kind);
    // False (with a log line) when not ready or when no application run is going.
    static bool ShowInterstitial() { return Show(AdKind::Interstitial); }
    static bool ShowRewarded() { return Show(AdKind::Rewarded); }
    static bool IsShowing();

    // On by default; off, nothing is ready and Show only logs.
    static void SetReady(bool ready) { ready_ = ready; }
    static void SetSettings(AdSettings settings) { settings_ = std::move(settings); }
    static const AdSettings& settings() { return settings_; }

    static inline Event<AdKind, AdEvent> onAdEvent{"AdService.onAdEvent"};

private:
    static bool Show(AdKind kind);
    static inline bool ready_ = true;
    static inline AdSettings settings_;
};

}  // namespace hf
