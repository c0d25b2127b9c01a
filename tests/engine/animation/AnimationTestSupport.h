#pragma once
// A live scene stepped in frames of game time, and the controllers the animation tests share.
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <memory>

namespace hf::test {

struct AnimationWorld {
    Runtime rt;
    Scene* scene = nullptr;

    AnimationWorld() {
        rt.scenes().Register("T", {[](Scene&) {}});
        rt.scenes().LoadScene("T");
        rt.scenes().EndOfFrame();
        scene = rt.scenes().ActiveScene();
    }

    Animator* Character(std::shared_ptr<const AnimatorController> controller, const char* name = "Character") {
        auto* animator = scene->CreateGameObject(name)->AddComponent<Animator>();
        animator->SetController(std::move(controller));
        return animator;
    }
    // Frames of 1/8 s: sums of them are exact, so a time lands on a frame without rounding doubt.
    void Frames(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) rt.Frame(dt);
    }
};

// Idle <-> Walk on a bool, Idle -> Jump on a trigger and back at the jump's end, any state ->
// Death on a trigger.
inline std::shared_ptr<AnimatorController> Locomotion() {
    using M = AnimatorConditionMode;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Walking", AnimatorParameterType::Bool);
    c->AddParameter("Jump", AnimatorParameterType::Trigger);
    c->AddParameter("Die", AnimatorParameterType::Trigger);
    c->AddParameter("Speed", AnimatorParameterType::Float, 1.f);
    auto& base = c->AddLayer("Base");
    base.AddState({.name = "Idle", .clip = {.name = "Idle", .length = 2.f}});
    base.AddState({.name = "Walk", .clip = {.name = "Walk", .length = 1.f}, .speedParameter = "Speed"});
    base.AddState({.name = "Jump", .clip = {.name = "Jump", .length = 0.5f, .loop = false}});
    base.AddState({.name = "Death", .clip = {.name = "Death", .length = 1.f, .loop = false}});
    base.AddTransition({.from = "Idle", .to = "Walk", .conditions = {{"Walking", M::If}}});
    base.AddTransition({.from = "Walk", .to = "Idle", .conditions = {{"Walking", M::IfNot}}});
    base.AddTransition({.from = "Idle", .to = "Jump", .conditions = {{"Jump", M::If}}});
    base.AddTransition({.from = "Jump", .to = "Idle", .hasExitTime = true, .exitTime = 1.f});
    base.AddTransition({.to = "Death", .conditions = {{"Die", M::If}}});
    return c;
}

}  // namespace hf::test
