#pragma once
// How long the HUD's self-hiding marks and flyers stay up, from content/hud.json.
class ContentFile;

struct HudData {
    float headShotMarkSeconds = 1.2f;
    float saveMarkSeconds = 3.f;
    float moneyFlyerSeconds = 1.5f;

    static HudData FromContent(const ContentFile& file);
};
