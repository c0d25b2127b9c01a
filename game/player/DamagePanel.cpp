/*
 * Each hit sets the canvas group to full opacity, and a routine then lowers it frame by frame.
 */
#include "game/player/DamagePanel.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/CreativeManager.h"
#include "game/player/PlayerHealth.h"

#include <algorithm>

void DamagePanel::Awake() {
    damageSub_ = PlayerHealth::onTakeDamage.Subscribe([this] { ShowDamage(); });
}

void DamagePanel::ShowDamage() {
    auto* creative = Managers::CreativeManager::Instance();
    if (creative && !creative->BloodSpatterIsOn) return;
    // Without the settings the images keep the colour they were made with.
    if (creative)
        for (auto& h : _bloodImages)
            if (auto* image = h.Get()) image->color = creative->ColorBlood();
    hf::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    group->alpha = 1.f;
    // Two fades running together would lower the alpha twice as fast.
    if (fade_) StopRoutine(fade_);
    fade_ = StartRoutine(DamageCor());
}

hf::Routine DamagePanel::DamageCor() {
    // The handle is read again after each wait, as the group may be gone by then. A frame of 0.02
    // s takes off 0.03.
    for (hf::CanvasGroup* group = canvasGroup.Get(); group && group->alpha > 0.f; group = canvasGroup.Get()) {
        co_await hf::NextFrame();
        if (auto* g = canvasGroup.Get()) g->alpha = std::max(0.f, g->alpha - FadeRate * hf::Time::Current().deltaTime);
    }
    // Zero marks that no fade is left to stop.
    fade_ = 0;
}
