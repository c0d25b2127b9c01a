/*
 * Draws the health bar and its label from two static PlayerHealth events: one sets the maximum and
 * refills the bar, the other changes the value, and both end in the same redraw.
 */
#include "game/player/PlayerHealthUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerHealth.h"

#include <algorithm>
#include <string>

void PlayerHealthUI::Awake() {
    calibrateSub_ = PlayerHealth::onBarCalibrate.Subscribe([this](float m) { CalibrateHealth(m); });
    updateSub_ = PlayerHealth::onBarUpdate.Subscribe([this](float h) { ChangeHealth(h); });
}

void PlayerHealthUI::CalibrateHealth(float health) {
    maxValue = health;
    startHealth = static_cast<int>(health);
    value = health;
    Show();
}

void PlayerHealthUI::ChangeHealth(float health) {
    value = health;
    Show();
}

void PlayerHealthUI::Show() {
    // Without a maximum the bar stays empty instead of dividing by zero.
    if (auto* bar = slider.Get()) bar->fillAmount = maxValue > 0.f ? std::clamp(value / maxValue, 0.f, 1.f) : 0.f;
    if (auto* text = healthText.Get()) text->text = std::to_string(static_cast<int>(value)) + "/" + std::to_string(startHealth);
}
