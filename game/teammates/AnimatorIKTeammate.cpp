/*
 * Fades a look-at weight up and down by the talk volume's isEnter flag and hands it to the
 * animator each frame.
 */
#include "game/teammates/AnimatorIKTeammate.h"

#include "engine/animation/Animator.h"
#include "game/player/PlayerInstance.h"
#include "game/teammates/InteractibleTeammate.h"

#include <algorithm>

void AnimatorIKTeammate::Awake() {
    if (animator) shotSub_ = animator->AddEventListener(ShotEvent, [this](const hf::AnimationEvent&) { Shot(); });
}

void AnimatorIKTeammate::Update() {
    if (interactible && interactible->isEnter) {
        isNeedLook = true;
        // The steps are per frame, not per second: up to 0.8 takes about 16 frames at 0.05, and
        // back down about 80 at 0.01.
        curLookWieght = std::min(lookWieght, curLookWieght + FadeIn);
    } else if (isNeedLook) {
        curLookWieght = std::max(0.f, curLookWieght - FadeOut);
        // The flag holds until the weight reaches zero, so the head keeps following the player
        // while the look fades out.
        if (curLookWieght <= 0.f) isNeedLook = false;
    }
    if (!animator) return;
    animator->SetLookAtWeight(isNeedLook ? curLookWieght : 0.f);
    if (isNeedLook) animator->SetLookAtPosition(PlayerInstance::Position() + glm::vec3(0.f, LookHeight, 0.f));
}
