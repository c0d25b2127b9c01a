#include "game/content/HudData.h"

#include "game/content/ContentFile.h"

HudData HudData::FromContent(const ContentFile& f) {
    HudData d;
    // Beyond a minute a mark is no longer a moment's notice.
    d.headShotMarkSeconds = static_cast<float>(f.Number("headShotMarkSeconds", 0.1, 60.0));
    d.saveMarkSeconds = static_cast<float>(f.Number("saveMarkSeconds", 0.1, 60.0));
    d.moneyFlyerSeconds = static_cast<float>(f.Number("moneyFlyerSeconds", 0.1, 60.0));
    d.shopNoticeSeconds = static_cast<float>(f.Number("shopNoticeSeconds", 0.1, 60.0));
    return d;
}
