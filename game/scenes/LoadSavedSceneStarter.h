#pragma once
// The entry scene: asks once for the privacy acceptance, then hands over to the farm.
#include "engine/core/Component.h"

class LoadingModule;
class UiWindowsManager;

class LoadSavedSceneStarter final : public hf::Component {
public:
    static constexpr const char* PlayerAcceptPrivacyPolicyPrefsKey = "PrivacyPolicyAccept";

    void Inject(hf::Services& services) override;
    void Start() override;

private:
    hf::Routine Run();
    LoadingModule* loadingModule_ = nullptr;
    UiWindowsManager* windows_ = nullptr;
};
