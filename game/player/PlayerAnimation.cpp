/*
 * Assembles the whole state graph in one call and returns it as shared const, so holders can share
 * it but not edit it. Parameters are declared first; then each layer gets its states, and then the
 * transitions between them. States, parameters and conditions are tied together only by strings,
 * so a rename has to reach each place that spells the name. The order of the AddLayer calls must
 * agree with the indices in the header: Ranged is added second and so is 1, then Melee 2 and
 * Actions 3.
 */
#include "game/player/PlayerAnimation.h"

namespace PlayerAnimation {
namespace {

using M = hf::AnimatorConditionMode;
using P = hf::AnimatorParameterType;

// Shared by both directions between Idle and Walk, so a change here moves the start and the stop
// of walking together.
constexpr float kMoving = 0.1f;  // m/s of animation speed that counts as moving

// A clip no motion is named after, so the layer leaves the figure to the layers beneath.
hf::AnimationClip Rest(const char* name) { return {.name = name, .length = 1.f}; }

// The two events are spaced for looping: in the one-second walk the steps fall 0.5 s apart inside
// the clip and again 0.5 s apart across the seam.
hf::AnimationClip Steps(const char* name, float length) {
    return {.name = name,
            .length = length,
            .events = {{.time = 0.25f, .name = FootstepEvent, .stringParameter = name},
                       {.time = 0.75f, .name = FootstepEvent, .stringParameter = name}}};
}

}  // namespace

// Does not loop, because the action layer leaves the reload when the clip reaches its end.
hf::AnimationClip ReloadMotion(float seconds) { return {.name = ReloadClip, .length = seconds, .loop = false}; }

std::shared_ptr<const hf::AnimatorController> Controller(float runSpeed) {
    auto c = std::make_shared<hf::AnimatorController>();
    c->AddParameter("Speed", P::Float);
    // Starts at 1 so that Walk and Run, which take their playback speed from it, move at normal
    // pace before anything is written to it.
    c->AddParameter("MotionSpeed", P::Float, 1.f);
    c->AddParameter("Grounded", P::Bool, 1.f);
    c->AddParameter("Jump", P::Bool);
    c->AddParameter("FreeFall", P::Bool);
    c->AddParameter("Crouch", P::Bool);
    c->AddParameter("Aim", P::Bool);
    for (const char* trigger : {"Reload", "Attack", "Death", "ChangeWeapon"}) c->AddParameter(trigger, P::Trigger);

    auto& base = c->AddLayer("Base");
    base.AddState({.name = "Idle", .clip = {.name = "Idle", .length = 2.f}});
    base.AddState({.name = "Walk", .clip = Steps("Walk", 1.f), .speedParameter = "MotionSpeed"});
    base.AddState({.name = "Run", .clip = Steps("Run", 0.7f), .speedParameter = "MotionSpeed"});
    base.AddState({.name = "Crouch", .clip = {.name = "Crouch", .length = 1.2f}});
    base.AddState({.name = "Jump", .clip = {.name = "Jump", .length = 0.8f, .loop = false}});
    base.AddState({.name = "Death", .clip = {.name = "Death", .length = 2.f, .loop = false}});
    // Names no source state, so it applies from any of them. No transition leads out of Death,
    // which makes it final.
    base.AddTransition({.to = "Death", .conditions = {{"Death", M::If}}, .duration = 0.1f});
    // Not from any state: a body that falls after death stays dead.
    for (const char* from : {"Idle", "Walk", "Run", "Crouch"}) {
        // A jump and a fall share one pose and differ only in the blend: 0.1 s for a jump, a
        // softer 0.2 s for stepping off an edge.
        base.AddTransition({.from = from, .to = "Jump", .conditions = {{"Jump", M::If}}, .duration = 0.1f});
        base.AddTransition({.from = from, .to = "Jump", .conditions = {{"FreeFall", M::If}}, .duration = 0.2f});
    }
    for (const char* from : {"Idle", "Walk", "Run"})
        base.AddTransition({.from = from, .to = "Crouch", .conditions = {{"Crouch", M::If}}, .duration = 0.2f});
    base.AddTransition({.from = "Crouch", .to = "Idle", .conditions = {{"Crouch", M::IfNot}}, .duration = 0.2f});
    base.AddTransition({.from = "Idle", .to = "Walk", .conditions = {{"Speed", M::Greater, kMoving}}, .duration = 0.15f});
    base.AddTransition({.from = "Walk", .to = "Idle", .conditions = {{"Speed", M::Less, kMoving}}, .duration = 0.15f});
    // Running is reached only through Walk: with a runSpeed of 4, a figure at 5 m/s goes from Idle
    // to Walk and then on to Run.
    base.AddTransition({.from = "Walk", .to = "Run", .conditions = {{"Speed", M::Greater, runSpeed}}, .duration = 0.2f});
    base.AddTransition({.from = "Run", .to = "Walk", .conditions = {{"Speed", M::Less, runSpeed}}, .duration = 0.2f});
    // Both conditions must hold. At take-off Grounded can still be set, and without the test on
    // Jump the figure would drop straight back to Idle.
    base.AddTransition({.from = "Jump", .to = "Idle", .conditions = {{"Grounded", M::If}, {"Jump", M::IfNot}}, .duration = 0.1f});

    // Weight 0 keeps this layer, like the melee one, from showing until its weight is raised.
    auto& ranged = c->AddLayer("Ranged", 0.f);
    ranged.AddState({.name = "Hold", .clip = Rest("Hold")});
    ranged.AddState({.name = "Aim", .clip = {.name = "Aim", .length = 1.f}});
    ranged.AddTransition({.from = "Hold", .to = "Aim", .conditions = {{"Aim", M::If}}, .duration = 0.15f});
    ranged.AddTransition({.from = "Aim", .to = "Hold", .conditions = {{"Aim", M::IfNot}}, .duration = 0.2f});

    auto& melee = c->AddLayer("Melee", 0.f);
    melee.AddState({.name = "Hold", .clip = Rest("Hold")});
    melee.AddState({.name = "Swing", .clip = {.name = "Melee", .length = 0.6f, .loop = false}});
    // Every attack takes the trigger here, a ranged shot too, so none is left waiting.
    melee.AddTransition({.to = "Swing", .conditions = {{"Attack", M::If}}, .duration = 0.05f, .canTransitionToSelf = true});
    // Has no condition: the swing plays its full 0.6 s and then returns by itself.
    melee.AddTransition({.from = "Swing", .to = "Hold", .hasExitTime = true, .exitTime = 1.f, .duration = 0.1f});

    auto& actions = c->AddLayer("Actions");
    actions.AddState({.name = "None", .clip = Rest("None")});
    actions.AddState({.name = "Reload", .clip = ReloadMotion(1.5f)});
    actions.AddState({.name = "ChangeWeapon", .clip = {.name = "Holster", .length = 0.5f, .loop = false}});
    actions.AddTransition({.to = "Reload", .conditions = {{"Reload", M::If}}, .duration = 0.1f});
    // May restart itself, so a second weapon change during the first plays the motion from the
    // beginning.
    actions.AddTransition({.to = "ChangeWeapon", .conditions = {{"ChangeWeapon", M::If}}, .canTransitionToSelf = true});
    for (const char* from : {"Reload", "ChangeWeapon"})
        actions.AddTransition({.from = from, .to = "None", .hasExitTime = true, .exitTime = 1.f, .duration = 0.1f});
    return c;
}

}  // namespace PlayerAnimation
