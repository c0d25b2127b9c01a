#include "game/scenes/LoadSavedSceneStarter.h"

#include "engine/core/Services.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/LoadingModule.h"
#include "game/core/SaveData.h"
#include "game/ui/LicenseAgreementWindow.h"
#include "game/ui/UiWindowsManager.h"

void LoadSavedSceneStarter::Inject(hf::Services& services) {
    loadingModule_ = services.Resolve<LoadingModule>();
    windows_ = services.Resolve<UiWindowsManager>();
}

void LoadSavedSceneStarter::Start() { StartRoutine(Run()); }

hf::Routine LoadSavedSceneStarter::Run() {
    co_await hf::NextFrame();
    if (!loadingModule_) co_return;
    // Only presence counts: a stored 0 is an acceptance too.
    if (SaveData::Has(PlayerAcceptPrivacyPolicyPrefsKey)) {
        loadingModule_->LoadCore(0);
        co_return;
    }
    auto* window = windows_ ? windows_->Show<LicenseAgreementWindow>() : nullptr;
    if (!window) co_return;
    co_await window->AwaitPlayClick();
    SaveData::SetInt(PlayerAcceptPrivacyPolicyPrefsKey, 1);
    // The flag the leaderboard client reads before it starts the custom-event collection.
    SaveData::SetString("privacy policy", "Accept");
    // On disk before the farm loads: the acceptance must survive a crash during loading.
    SaveData::Store().Flush();
    loadingModule_->LoadCore(0);
}
