/*
 * Listens for the player's damage event and runs two tweens in a row on the camera: the shake,
 * then a move back to where it stood. isShaking is set before the first and cleared when the
 * second completes, so hits that land in between are ignored.
 */
#include "game/player/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/player/PlayerHealth.h"

void CameraShake::Configure(const CameraShakeData& data) {
    duration = data.duration;
    stretch = data.stretch;
    vibrato = data.vibrato;
    randomlessl = data.randomlessl;
}

void CameraShake::Awake() {
    if (!cameraTransform) cameraTransform = &gameObject();
    damageSub_ = PlayerHealth::onTakeDamage.Subscribe([this] { Shake(); });
}

void CameraShake::Shake() {
    hf::GameObject* camera = cameraTransform.Get();
    if (isShaking || !camera) return;
    isShaking = true;
    hf::Transform* t = &camera->transform();
    // Read before the shake moves anything, so the return ends at the true starting place and
    // repeated hits don't let the camera drift.
    const glm::vec3 rest = t->localPosition;
    // The tweens belong to the camera, which may outlive this component.
    const hf::Handle<CameraShake> self(this);
    hf::Tweens::ShakeLocalPosition(*t, duration, stretch, vibrato, randomlessl, true,
                                   {.ease = hf::Ease::Linear, .onComplete = [self, t, rest] {
                                        hf::Tweens::MoveLocal(*t, rest, ReturnTime, {.onComplete = [self] {
                                            if (auto* s = self.Get()) s->isShaking = false;
                                        }});
                                    }});
}
