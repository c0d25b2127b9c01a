#pragma once
// The zombie kinds as templates built from primitives: a rig per alternative body, the body and
// head colliders, the attack sphere, the health bar, flames, and for bosses their footfall and
// fall effects.
#include "engine/animation/AnimationClip.h"
#include "engine/core/Resources.h"

#include <memory>
#include <string>

namespace hf {
struct AnimatorController;
class Scene;
class Transform;
}  // namespace hf
struct ZombieKind;
struct ZombiesData;

namespace ZombieTemplates {

// "zombies/Walker" for the kind whose template is "Walker".
std::string PathOf(const ZombieKind& kind);

// Registers every kind of `data` under its path.
void Register(const ZombiesData& data);

hf::Template Make(const ZombieKind& kind, const ZombiesData& data);

// The states and parameters every zombie animator has: "Idle", "Walk", "Run", "Eat", "Attack",
// "Hit", "Die"; booleans "Biting", "Run", "Walk", "Idle"; triggers "Attack", "Damage", "Die".
// A boss's strides mark each footfall ("StepLeft", "StepRight").
std::shared_ptr<const hf::AnimatorController> Controller(const hf::AnimationClip& death, bool boss);

// A figure of the kind's first body, posed by `controller`, standing at `parent`; the ambush
// scare is one. Returns its root, which holds the Animator.
hf::GameObject* BuildFigure(hf::Scene& scene, hf::Transform* parent, const ZombieKind& kind,
                            std::shared_ptr<const hf::AnimatorController> controller);

}  // namespace ZombieTemplates
