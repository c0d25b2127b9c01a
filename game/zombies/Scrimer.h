#pragma once
// The ambush scare: a figure waits in a volume and, once the player has stayed long enough,
// lunges; a player still inside when the blow lands is hurt. Once per visit.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <memory>

namespace hf {
class Animator;
class AudioSource;
struct AudioClip;
}  // namespace hf

class Scrimer final : public hf::Component {
public:
    static constexpr float StrikeDelay = 1.2f;  // s from the lunge to the blow
    static constexpr float Recover = 0.1f;      // s the lunge is held after the blow
    static constexpr int Damage = 40;
    static constexpr const char* EnterMessage = "PlayuerEnter";

    hf::Event<> onActive{"Scrimer.onActive"};
    float fulltimer = 2.f;  // s inside before the scare
    float timer = 0.f;
    hf::Handle<hf::Animator> anim;
    hf::Handle<hf::AudioSource> audio;
    std::shared_ptr<const hf::AudioClip> attack;
    bool iscanStart = true;
    bool iscanattack = false;

    void Inject(hf::Services& services) override;
    void OnTriggerEnter(hf::Collider& other) override;
    void OnTriggerExit(hf::Collider& other) override;

private:
    void Lunge(bool on);
    hf::Routine Scare();
    hf::RoutineId scare_ = 0;
};
