#pragma once
// Holds the ad network's game id for the run; the first copy stays across scene loads. It does
// not start the ad service, which starts with the application.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/pool/Singleton.h"

#include <string>

class AdsInitializer final : public hf::Component, public SingleInstance<AdsInitializer> {
public:
    std::string _androidGameId, _iOSGameId;
    bool _testMode = false;
    std::string _gameId;
    hf::Event<> onInitializedAds{"AdsInitializer.onInitializedAds"};

    void InitializeAds() { _gameId = _androidGameId; }

    void Awake() override;
    void OnDestroy() override { Release(this); }
};
