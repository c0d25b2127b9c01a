#include "game/doors/KeyButton.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <string>

void KeyButton::Init(const Key& k, const std::string& sprite) {
    key = k;
    hasKey = true;
    if (auto* b = button.Get()) {
        // One icon per key owned: each needs its own id to be reached.
        b->id = "KeyButton." + std::to_string(k.id);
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
