#pragma once
// Shakes the main camera on every non-lethal hit, then eases it back. A running shake is never
// restarted.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/player/PlayerData.h"

namespace hf {
class GameObject;
}

class CameraShake final : public hf::Component {
public:
    static constexpr float ReturnTime = 0.3f;  // s to ease back to the remembered place

    hf::Handle<hf::GameObject> cameraTransform;  // the main camera's object; this object when left empty
    float duration = 0.35f;
    float stretch = 0.3f;
    int vibrato = 14;
    float randomlessl = 90.f;
    bool isShaking = false;

    void Configure(const CameraShakeData& data);
    void Shake();

    void Awake() override;

private:
    hf::Subscription damageSub_;
};
