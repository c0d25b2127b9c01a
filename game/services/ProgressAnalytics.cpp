/*
 * Passes level starts on to the progression service resolved in Inject; without that service the
 * call does nothing.
 */
#include "game/services/ProgressAnalytics.h"

#include "engine/core/Services.h"
#include "engine/services/ProgressionEventService.h"

void ProgressAnalytics::Inject(hf::Services& services) { progression_ = services.Resolve<hf::ProgressionEventService>(); }

void ProgressAnalytics::SendLevelStartedEvent(std::string_view levelName) {
    if (progression_) progression_->Start(levelName);
}
