#pragma once
// How long the HUD's self-hiding marks, flyers and notices stay up, from content/hud.json.
class ContentFile;

struct HudData {
    float headShotMarkSeconds = 1.2f;
    float saveMarkSeconds = 3.f;
    float moneyFlyerSeconds = 1.5f;
    float shopNoticeSeconds = 2.5f;  // real time: the shop holds the game

    static HudData FromContent(const ContentFile& file);
};
