#pragma once
// Turns a teammate's head to the player while the player stands in his talk volume, fading the
// look in quickly and out slowly; and passes on the rifle pose's moment of the shot.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace hf {
class Animator;
}
class InteractibleTeammate;

class AnimatorIKTeammate final : public hf::Component {
public:
    static constexpr float FadeIn = 0.05f;     // of weight per frame
    static constexpr float FadeOut = 0.01f;    // of weight per frame
    static constexpr float LookHeight = 1.5f;  // m over the player's feet
    static constexpr const char* ShotEvent = "Shot";

    InteractibleTeammate* interactible = nullptr;
    hf::Animator* animator = nullptr;
    float lookWieght = 0.8f;
    float curLookWieght = 0.f;
    bool isNeedLook = false;
    hf::Event<> onShot{"AnimatorIKTeammate.onShot"};

    // Called by the rifle pose at its moment of the shot.
    void Shot() { onShot.Raise(); }

    void Awake() override;

private:
    void Update() override;
    hf::Subscription shotSub_;
};
