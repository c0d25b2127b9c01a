#pragma once
// The blood flash over the screen after a hit: full at once, gone in about 0.67 s.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <vector>

namespace hf {
class CanvasGroup;
class Image;
}  // namespace hf

class DamagePanel final : public hf::Component {
public:
    static constexpr float FadeRate = 1.5f;  // opacity lost per second

    std::vector<hf::Handle<hf::Image>> _bloodImages;
    hf::Handle<hf::CanvasGroup> canvasGroup;  // its alpha is the flash's opacity

    void ShowDamage();

    void Awake() override;

private:
    hf::Routine DamageCor();
    hf::RoutineId fade_ = 0;
    hf::Subscription damageSub_;
};
