#pragma once
// How the farmer and the zombies move: each motion a pose for each moment of it, played by the
// engine's ProceduralPose for the clip names their controllers use.
#include "engine/animation/Pose.h"

namespace hf {
class ProceduralPose;
}

enum class CharacterMotion { Idle, Walk, Run, Crouch, Jump, Aim, Reload, Melee, Hit, Bite, Eat, Crawl, Death };
inline constexpr int kCharacterMotionCount = 13;

const char* CharacterMotionName(CharacterMotion motion);  // "Idle", "Walk", ...
hf::PoseMotion MotionOf(CharacterMotion motion);

// Every motion under its own name as the clip name, which is how the rigs' controllers name them.
void AddCharacterMotions(hf::ProceduralPose& pose);
