#pragma once
// A zombie's voice. The templates hook these operations to the zombie's notifications; the clips
// come from the run's sound library when one is bound.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace hf {
class AudioSource;
struct AudioClip;
}  // namespace hf

class EnemySounds final : public hf::Component {
public:
    static constexpr float MuteDelay = 1.f;  // s after the death cry before the source goes quiet
    static constexpr const char* DamageClipName = "zombie_growl";
    static constexpr const char* HitClipName = "zombie_bite";

    std::shared_ptr<const hf::AudioClip> damageClip;
    std::shared_ptr<const hf::AudioClip> hitClip;
    hf::AudioSource* audioSource = nullptr;

    void PlayDamage();
    void PlayDeath();
    void PlayIdle();
    void PlayAttack();
    void PlayHit();
    void Mute();

    // Calls `play` on this component each time `notification` is raised, for as long as it lives.
    void Hook(hf::Event<>& notification, void (EnemySounds::*play)());

    void Inject(hf::Services& services) override;
    void Awake() override;
    void OnEnable() override;

private:
    void PlayOnce(const std::shared_ptr<const hf::AudioClip>& clip);
    hf::Routine MuteLater();
    std::vector<hf::Subscription> hooks_;
};
