/*
 * Shows one ad at a time, as a HouseAd component on a new object in the persistent scene. The
 * handle to the current ad is the shared state: Show sets it, and IsReady and Show both refuse
 * while it holds an unfinished ad. Show makes its checks before creating anything, so a false
 * result means no object and no Shown event.
 */
#include "engine/services/AdService.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/HouseAd.h"

namespace hf {
namespace {
// The ad on screen; reads empty once it is gone, or once its run ended.
Handle<HouseAd>& Current() {
    static Handle<HouseAd> current;
    return current;
}

const char* LowerName(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }
}  // namespace

std::string_view EnumName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::Rewarded: return "Rewarded";
    }
    return "Interstitial";
}

std::string_view EnumName(AdEvent event) {
    switch (event) {
        case AdEvent::Shown: return "Shown";
        case AdEvent::Completed: return "Completed";
        case AdEvent::Closed: return "Closed";
    }
    return "Shown";
}

// A finished ad no longer counts, even while its object still exists.
bool AdService::IsShowing() {
    HouseAd* ad = Current().Get();
    return ad && !ad->finished();
}

bool AdService::IsReady(AdKind) { return ready_ && !IsShowing(); }

bool AdService::Show(AdKind kind) {
    if (!ready_) {
        Log::Info(std::string("AdService: no ") + LowerName(kind) + " ad is ready");
        return false;
    }
    if (IsShowing()) {
        Log::Info(std::string("AdService: an ad is already showing; the ") + LowerName(kind) + " ad is refused");
        return false;
    }
    Runtime* runtime = Runtime::Current();
    if (!runtime) {
        Log::Warning(std::string("AdService: no application is running to show the ") + LowerName(kind) + " ad");
        return false;
    }
    GameObject* root = runtime->scenes().Persistent().CreateGameObject("AdService.HouseAd");
    // Set before Shown is raised, so a handler that calls back into the service already finds this
    // ad.
    Current() = root->AddComponent<HouseAd>(kind, settings_);
    onAdEvent.Raise(kind, AdEvent::Shown);
    return true;
}

}  // namespace hf
