// One frame of animation for a crowd of primitive characters: state machines stepped in Update,
// poses written in LateUpdate.
#include "engine/animation/Animator.h"
#include "engine/animation/ProceduralPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/animation/CharacterMotions.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Gives a whole crowd one shared state machine and times full runtime frames over it. The scene is
// registered, loaded and run for one frame ahead of the timed loop, so building the characters
// stays out of the figure.
std::shared_ptr<hf::AnimatorController> Zombie() {
    using M = hf::AnimatorConditionMode;
    auto c = std::make_shared<hf::AnimatorController>();
    // Starts at 1, so the Idle to Walk condition holds though nothing here sets it.
    c->AddParameter("Walking", hf::AnimatorParameterType::Bool, 1.f);
    c->AddParameter("Bite", hf::AnimatorParameterType::Trigger);
    auto& base = c->AddLayer("Base");
    base.AddState({.name = "Idle", .clip = {.name = "Idle", .length = 2.f}});
    base.AddState({.name = "Walk", .clip = {.name = "Walk", .length = 1.2f, .events = {{0.f, "Step"}, {0.5f, "Step"}}}});
    base.AddState({.name = "Bite", .clip = {.name = "Bite", .length = 0.8f, .loop = false}});
    base.AddTransition({.from = "Idle", .to = "Walk", .conditions = {{"Walking", M::If}}, .duration = 0.2f});
    base.AddTransition({.from = "Walk", .to = "Idle", .conditions = {{"Walking", M::IfNot}}, .duration = 0.2f});
    base.AddTransition({.to = "Bite", .conditions = {{"Bite", M::If}}, .duration = 0.1f});
    // Has no condition: exit time alone ends the bite, and if Walking is off, Walk then hands over
    // to Idle.
    base.AddTransition({.from = "Bite", .to = "Walk", .hasExitTime = true, .duration = 0.2f});
    c->AddLayer("Upper", 0.5f).AddState({.name = "Aim", .clip = {.name = "Aim"}});
    return c;
}

void AnimateCrowd(benchmark::State& state) {
    hf::Runtime rt;
    const int count = static_cast<int>(state.range(0));
    auto controller = Zombie();
    rt.scenes().Register("T", {[&](hf::Scene& s) {
        for (int i = 0; i < count; ++i) {
            auto* root = s.CreateGameObject("Zombie");
            root->AddComponent<hf::Animator>()->SetController(controller);
            AddCharacterMotions(*root->AddComponent<hf::ProceduralPose>());
            auto* body = s.CreateGameObject("Body", &root->transform());
            body->transform().localPosition = {0.f, 1.f, 0.f};
            for (const char* part : {"Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"})
                s.CreateGameObject(part, &body->transform());
            // Must follow the loop, since it hangs under the RightArm made there; children()[0] is
            // Body, the root's only child so far. Each character is thus 8 objects, so 200 make
            // 1600.
            s.CreateGameObject("WeaponHand", &root->transform().children()[0]->gameObject().FindChild("RightArm")->transform());
        }
    }});
    rt.scenes().LoadScene("T");
    rt.scenes().EndOfFrame();
    rt.Frame(1.f / 60.f);
    for (auto _ : state) rt.Frame(1.f / 60.f);
    // Counts characters, not frames: 1000 iterations with 200 characters report 200,000 items,
    // which lets the two crowd sizes be compared per character.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AnimateCrowd)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
