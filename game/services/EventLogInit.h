#pragma once
// Switches analytics collection on when it starts.
#include "engine/core/Component.h"

namespace hf {
class AnalyticsLog;
}

class EventLogInit final : public hf::Component {
public:
    void Inject(hf::Services& services) override;
    void Start() override;

private:
    hf::AnalyticsLog* log_ = nullptr;
};
