#pragma once
// What a boss's footfalls and the beats of its fall have in common: each follows moments that the
// animation of the body it wears marks, and meets each one with dust and a sound.
#include "engine/core/Component.h"

#include <memory>

namespace hf {
class AudioSource;
struct AudioClip;
}  // namespace hf
class BossAnimationEvents;
class DustPuff;

class BossBeatEffect : public hf::Component {
public:
    BossAnimationEvents* bossAnimation = nullptr;
    hf::AudioSource* stepAudio = nullptr;

    void Awake() final;

protected:
    // Subscribes to this effect's moments, once the worn body's relay is found.
    virtual void Follow(BossAnimationEvents& events) = 0;
    // Either may be missing: a boss without dust or sound still marks the moment.
    void Beat(DustPuff* dust, const std::shared_ptr<const hf::AudioClip>& clip);
};
