#pragma once
// Level progression facts for the progression analytics service.
#include "engine/core/Component.h"

#include <string_view>

namespace hf {
class ProgressionEventService;
}

class ProgressAnalytics final : public hf::Component {
public:
    void SendLevelStartedEvent(std::string_view levelName);

    void Inject(hf::Services& services) override;

private:
    hf::ProgressionEventService* progression_ = nullptr;
};
