#pragma once
// The one hub every analytics fact goes through. It lives for the whole application run.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class AnalyticsEventsManager final : public hf::Component {
public:
    static inline AnalyticsEventsManager* Instance = nullptr;

    hf::Event<> onRestartGame{"AnalyticsEventsManager.onRestartGame"};
    hf::Event<int> onDieDay{"AnalyticsEventsManager.onDieDay"};
    hf::Event<> onEndDay{"AnalyticsEventsManager.onEndDay"};

    void Awake() override;
    void OnDestroy() override;
};
