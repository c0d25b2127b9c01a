#include "game/services/ProgressAnalytics.h"

#include "engine/core/Services.h"
#include "engine/services/ProgressionEventService.h"

// The service is made on its first request, so resolving it is what initialises it.
void ProgressAnalytics::Inject(hf::Services& services) { progression_ = services.Resolve<hf::ProgressionEventService>(); }

void ProgressAnalytics::SendLevelStartedEvent(std::string_view levelName) {
    if (progression_) progression_->Start(levelName);
}
