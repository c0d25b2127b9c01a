#include "game/doors/KeyButton.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

#include <algorithm>

void KeyButton::Init(const Key& k, const std::string& sprite) {
    key = k;
    hasKey = true;
    if (auto* b = button.Get()) {
        if (!sprite.empty()) b->label = sprite;  // the icon is drawn as its label until sprites exist
        size_ = b->layout.sizeDelta;
        clickSub_ = b->onClick.Subscribe([this] { ClickKey(); });
    }
}

void KeyButton::ClickKey() {
    if (!hasKey) return;
    onClickKeyButton.Raise(key);
    shake_ = 0.f;
}

void KeyButton::Update() {
    auto* b = button.Get();
    if (!b || shake_ < 0.f) return;
    shake_ += hf::Time::Current().unscaledDeltaTime;
    const float k = std::min(shake_, 2.f * ShakeTime) / ShakeTime;  // 0..2: out, then back
    const float swell = 1.f + (ShakeScale - 1.f) * (k <= 1.f ? k : 2.f - k);
    b->layout.sizeDelta = size_ * swell;
    if (k >= 2.f) shake_ = -1.f;
}
