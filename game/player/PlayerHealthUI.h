#pragma once
// The health bar and its "health/maximum" label. The bar is an image filled in proportion to
// the health, which reads better than a slider's thin track.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hf {
class Image;
class Text;
}  // namespace hf

class PlayerHealthUI final : public hf::Component {
public:
    hf::Handle<hf::Image> slider;
    hf::Handle<hf::Text> healthText;
    int startHealth = 0;
    float maxValue = 0.f;  // the bar's maximum
    float value = 0.f;     // and its value

    void CalibrateHealth(float health);
    void ChangeHealth(float health);

    void Awake() override;

private:
    void Show();
    hf::Subscription calibrateSub_, updateSub_;
};
