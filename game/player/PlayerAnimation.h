#pragma once
// The player's animation controller: locomotion on the base layer; over it a ranged-weapon layer
// (the aiming pose), a melee layer (the swing) and an action layer (reload, weapon change) that
// only death switches off. The movement controller drives its parameters and layer weights.
#include "engine/animation/AnimatorController.h"

#include <memory>

namespace PlayerAnimation {

inline constexpr int RangedLayer = 1;
inline constexpr int MeleeLayer = 2;
inline constexpr int ActionLayer = 3;
inline constexpr const char* ReloadClip = "Reload";
// Walk and run clips call it as each foot lands; the event's text is the clip's name.
inline constexpr const char* FootstepEvent = "OnFootstep";

// `runSpeed` m/s is where walking turns into running.
std::shared_ptr<const hf::AnimatorController> Controller(float runSpeed);
// The reload pose stretched over `seconds`.
hf::AnimationClip ReloadMotion(float seconds);

}  // namespace PlayerAnimation
