/*
 * Shows a zombie's health by scaling and shifting a fill box. OnEnable shows a full bar, Calibrate
 * later takes the real hit points as the maximum, onNewHealth feeds SetValue, and LateUpdate
 * places the bar.
 */
#include "game/zombies/EnemyHealthSlider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/zombies/EnemyHealth.h"

#include <algorithm>

void EnemyHealthSlider::Awake() {
    if (!enemyHealth) enemyHealth = gameObject().GetComponent<EnemyHealth>();
    if (auto* h = enemyHealth) healthSub_ = h->onNewHealth.Subscribe([this](float hp) { SetValue(hp); });
}

void EnemyHealthSlider::OnEnable() {
    if (auto* bar = slider) bar->SetActive(true);
    SetValue(maxValue);
    StartRoutine(Calibrate());
}

// The bar learns the zombie's hit points once it can be hurt.
hf::Routine EnemyHealthSlider::Calibrate() {
    co_await hf::WaitSeconds(EnemyHealth::ReadyDelay);
    if (auto* h = enemyHealth) {
        SetMax(h->heath);
        SetValue(h->heath);
    }
}

void EnemyHealthSlider::SetMax(float max) {
    // The small floor keeps SetValue from dividing by zero.
    maxValue = std::max(max, 1e-3f);
    SetValue(value);
}

void EnemyHealthSlider::SetValue(float v) {
    value = std::clamp(v, 0.f, maxValue);
    if (auto* f = fill) {
        const float share = value / maxValue;
        auto& t = f->transform();
        t.localScale.x = width * share;
        // The box scales about its centre, so it moves left by half the missing width: at width
        // 0.8 and share 0.25, scale 0.2 and x -0.3 keep the left end at -0.4.
        t.localPosition.x = -0.5f * width * (1.f - share);
    }
    // Once hidden, the bar is shown again only by OnEnable.
    if (value <= 0.f)
        if (auto* bar = slider) bar->SetActive(false);
}

void EnemyHealthSlider::LateUpdate() {
    auto* bar = slider;
    const hf::Camera* camera = hf::Camera::main();
    if (!bar || !bar->activeSelf()) return;
    if (const hf::Collider* head = enemyHealth ? enemyHealth->headCollider : nullptr)
        bar->transform().SetPosition(head->transform().position() + glm::vec3(0.f, overHead, 0.f));
    if (camera) bar->transform().SetRotation(camera->transform().rotation());
}
