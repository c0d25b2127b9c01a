/*
 * Runs the rating panel, which opens only while the stored count is zero and is hidden again by
 * each of the other actions, with an ad or a web page to follow. Start has to load the count
 * before ShowPanel is called, or a panel already offered would appear again.
 */
#include "game/services/RateManager.h"

#include "engine/core/GameObject.h"
#include "engine/services/AdService.h"
#include "engine/services/OperatingSystem.h"
#include "game/core/CreativeManager.h"
#include "game/core/SaveData.h"
#include "game/services/AnalyticsEventsManager.h"

void RateManager::Start() { count = SaveData::GetInt(RateKey); }

void RateManager::ShowPanel() {
    if (count != 0) return;
    if (auto* p = ratePanel.Get()) p->SetActive(true);
    // Counted when the panel opens, not when it is answered, so closing it without rating also
    // uses up the offer.
    ++count;
    SaveData::SetInt(RateKey, count);
}

void RateManager::ClosePanel() {
    if (auto* p = ratePanel.Get()) p->SetActive(false);
    auto* creative = Managers::CreativeManager::Instance();
    if (creative && creative->AdEnabled) hf::AdService::ShowInterstitial();
}

void RateManager::Rate() {
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onRateUs.Raise();
    if (auto* p = ratePanel.Get()) p->SetActive(false);
    hf::OperatingSystem::OpenUrl(gamePage);
}

void RateManager::OtherGames() {
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onCheckGames.Raise();
    if (auto* p = ratePanel.Get()) p->SetActive(false);
    hf::OperatingSystem::OpenUrl(developerPage);
}
